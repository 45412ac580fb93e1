// A plan whose every text holds markup and script, and whose link fields hold
// addresses that must never open; and a scan of the page for anything that
// text could have turned into. Shared by the hostile-plan tests.
import assert from 'node:assert/strict';
import { readFile } from 'node:fs/promises';
import { policyFor } from './static-server.mjs';

const bundled = JSON.parse(await readFile(new URL('../src/app/fixture-plan.json', import.meta.url), 'utf8'));

/**
 * A text that would become elements, a handler and a script if it were ever
 * read as HTML. `key` names the field, so a failure says which one leaked.
 */
export function hostileText(key) {
  return (
    `<b data-hostile="${key}">HOSTILE:${key}</b>` +
    `<img src="x" onerror="window.__hostile='${key}'">` +
    `<script>window.__hostile='${key}'</script>` +
    ` & "quotes" 'single' &amp; </textarea></title>`
  );
}

/** Link fields that must stay plain text. */
export const hostileLinks = {
  action: "javascript:window.__hostile='action-link'",
  journal: "data:text/html,<script>window.__hostile='journal-link'</script>",
  keepsake: "  JaVaScRiPt:window.__hostile='keepsake-link'",
  safe: 'https://example.org/a-safe-link',
};

const now = bundled.updatedAt;

export function hostilePlan() {
  const plan = structuredClone(bundled);
  const text = hostileText;
  plan.profile = {
    ...plan.profile,
    name: text('profile-name'),
    mission: text('profile-mission'),
    vision: text('profile-vision'),
  };
  plan.goals = plan.goals.map((goal, n) => ({
    ...goal,
    name: text(`goal-${n}-name`),
    want: text(`goal-${n}-want`),
    why: text(`goal-${n}-why`),
    area: text(`goal-${n}-area`),
  }));
  plan.measures = plan.measures.map((measure, n) => ({ ...measure, label: text(`measure-${n}-label`) }));
  plan.checkIns = plan.checkIns.map((checkIn, n) => (n % 10 === 0 ? { ...checkIn, note: text(`check-in-${n}-note`) } : checkIn));
  const goalId = plan.goals[0].id;
  plan.actions = [
    {
      id: 'a-hostile-1', goalId, text: text('action-text'), kind: 'task', link: hostileLinks.action,
      note: text('action-note'), doneDates: [], done: false, order: 0, createdAt: now,
    },
    {
      id: 'a-hostile-2', goalId, text: text('habit-text'), kind: 'habit', repeat: 'daily', link: hostileLinks.safe,
      doneDates: [], done: false, order: 1, createdAt: now,
    },
  ];
  plan.meDos = [
    {
      id: 'd-hostile', item: text('medo-item'), description: text('medo-description'), priority: 9,
      scorecards: ['healthy'], goalId, motivation: text('medo-motivation'), ifNot: text('medo-if-not'),
      done: false, createdAt: now,
    },
  ];
  plan.journal = [
    { id: 'j-hostile', date: '2026-12-14', text: text('journal-text'), goalId, link: hostileLinks.journal, mood: 3, createdAt: now },
  ];
  plan.lists = [
    {
      id: 'l-hostile', name: text('list-name'), createdAt: now,
      lines: [
        { id: 'ln-hostile-1', text: text('list-line-1'), done: false },
        { id: 'ln-hostile-2', text: text('list-line-2'), done: true },
      ],
    },
  ];
  plan.motivation = [
    { id: 'mo-hostile-1', kind: 'quote', text: text('keepsake-quote'), createdAt: now },
    { id: 'mo-hostile-2', kind: 'link', text: text('keepsake-link'), link: hostileLinks.keepsake, createdAt: now },
  ];
  plan.proposals = [
    {
      id: 'p-hostile', kind: 'courseCorrection', title: text('proposal-title'), reason: text('proposal-reason'),
      key: 'hostile', goalId, state: 'waiting', createdAt: now,
      options: [{ id: 'o-hostile', label: text('proposal-option'), change: { type: 'none' } }],
    },
  ];
  plan.goalLines = { 'short-1': text('goal-line-short'), 'long-1': text('goal-line-long') };
  plan.reflection = { 'r-01': text('reflection-answer') };
  plan.points = plan.points.map((entry, n) => ({ ...entry, reason: text(`points-${n}-reason`) }));
  return plan;
}

/**
 * The plan as a page that carries it in its embedded-plan slot. "<" is
 * written as \u003c so that no text of the plan can close the element.
 */
export async function serveWithEmbeddedPlan(page, url, plan) {
  await page.route(url, async (route) => {
    const response = await route.fetch();
    const json = JSON.stringify(plan).replace(/</g, '\\u003c');
    const html = (await response.text()).replace(
      '<script id="lumaro-seed" type="application/json">null</script>',
      `<script id="lumaro-seed" type="application/json">${json}</script>`,
    );
    assert.ok(html.includes(json), 'the page has its embedded-plan slot');
    await route.fulfill({ response, body: html, headers: { ...response.headers(), 'content-security-policy': policyFor(html) } });
  });
}

/**
 * Everything a hostile text could have become, found anywhere in the page:
 * elements it named, handlers, scripts that ran, links that would run or show
 * a made-up document. Also where the texts show, and whether literally.
 */
export function scanPage(page) {
  return page.evaluate(() => {
    const problems = [];
    const all = [...document.querySelectorAll('*')];
    for (const element of all) {
      if (element.hasAttribute('data-hostile')) problems.push(`an injected <${element.localName}> for ${element.getAttribute('data-hostile')}`);
      for (const attribute of element.attributes) {
        if (attribute.name.startsWith('on')) problems.push(`a handler ${attribute.name} on <${element.localName}>`);
      }
      if (/^(iframe|object|embed|frame)$/.test(element.localName)) problems.push(`an <${element.localName}>`);
      if (element.localName === 'img' && element.getAttribute('src') === 'x') problems.push('an injected <img>');
      if (element.localName === 'script') {
        // The embedded-plan slot holds the plan's texts as JSON data, never run.
        const slot = element.id === 'lumaro-seed' && element.getAttribute('type') === 'application/json';
        // The page's own first script starts compiling the core's module.
        const compiler =
          element.id === 'lumaro-compile-core' &&
          element.parentElement === document.head &&
          element.textContent.startsWith('window.__LUMARO_CORE_MODULE__ = ');
        if (!element.hasAttribute('src') && !slot && !compiler) problems.push('an injected <script>');
      }
      for (const name of ['href', 'src', 'action', 'formaction', 'xlink:href']) {
        const value = element.getAttribute(name);
        if (value === null) continue;
        const address = new URL(value, location.href);
        const ownPage = address.origin === location.origin;
        const allowed = ['http:', 'https:', 'mailto:'].includes(address.protocol);
        const picture = element.localName === 'img' && /^(data|blob):$/.test(address.protocol);
        if (!ownPage && !allowed && !picture) problems.push(`<${element.localName} ${name}="${value}">`);
      }
    }
    if (document.querySelectorAll('script:not([src]):not(#lumaro-compile-core)').length > 1) problems.push('more than the one embedded-plan slot');
    if (window.__hostile !== undefined) problems.push(`a script ran for ${window.__hostile}`);

    // Where a text shows, it shows as written: the markup before the marker
    // is there as characters. Accessible names and field values count too.
    // The text of the page as shown: scripts (the embedded-plan slot holds
    // the plan as JSON) and styles are not shown.
    const walker = document.createTreeWalker(document.body, NodeFilter.SHOW_TEXT, {
      acceptNode: (node) =>
        node.parentElement?.closest('script, style, template, noscript') ? NodeFilter.FILTER_REJECT : NodeFilter.FILTER_ACCEPT,
    });
    let bodyText = '';
    while (walker.nextNode()) bodyText += walker.currentNode.data;
    const texts = [bodyText, document.title];
    for (const element of all) {
      for (const name of ['aria-label', 'title', 'alt', 'placeholder', 'aria-description']) {
        const value = element.getAttribute(name);
        if (value) texts.push(value);
      }
      if ('value' in element && typeof element.value === 'string') texts.push(element.value);
    }
    const shown = new Set();
    for (const text of texts) {
      for (const match of text.matchAll(/HOSTILE:([a-z0-9-]+)/g)) {
        const key = match[1];
        shown.add(key);
        const expected = `<b data-hostile="${key}">`;
        if (text.slice(match.index - expected.length, match.index) !== expected) {
          problems.push(`the text ${key} shows without its markup as characters`);
        }
      }
    }
    return { problems: [...new Set(problems)], shown: [...shown].sort() };
  });
}
