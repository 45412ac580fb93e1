// Settings, the ready-made goals page and the download page in Chromium: a
// clean start takes two presses, business terms reach every page at once,
// a scorecard made one's own is kept across a reload, a ready-made goal is
// added with one press, and each page is clean for axe-core.
import assert from 'node:assert/strict';
import { assertNoSeriousFindings } from './frame-helpers.mjs';
import { hide, open, openStored, planKey, shown, storedPlan, store, until, userPlan } from './keeping-helpers.mjs';

async function openAt(context, url, hash, plan = userPlan()) {
  await store(context, url, { [planKey]: JSON.stringify(plan) });
  const page = await open(context, url);
  await page.goto(`${url}#${hash}`);
  await page.locator('main#main h1').first().waitFor({ state: 'attached' });
  return page;
}

/** Every route of the navigation and the pages reached from it, with the first goal of the plan. */
const walk = [
  ['home', true],
  ['plans', false],
  ['scorecard.healthy', false],
  ['goal.g1fix01', true],
  ['newGoal.healthy', true],
  ['medos', false],
  ['notes', false],
  ['motivation', true],
  ['trends', true],
  ['map', true],
  ['approvals', false],
  ['community', false],
  ['kinfold', false],
  ['settings', true],
  ['download', false],
];

export const tests = [
  {
    name: 'settings: a clean start asks twice, and nothing is lost without the second press',
    async run({ context, url }) {
      const page = await openAt(context, url, 'settings');
      await page.getByRole('heading', { name: 'My data' }).waitFor();
      await page.waitForTimeout(1000);
      const before = await shown(page);
      await page.getByRole('button', { name: 'Start over' }).click();
      const again = page.getByRole('button', { name: 'Tap again to clear it all' });
      await again.waitFor();
      // Left alone, it goes back to asking and the plan is as it was.
      await page.getByRole('button', { name: 'Start over' }).waitFor({ timeout: 6000 });
      assert.deepEqual(await shown(page), before);
      assert.equal((await storedPlan(page)).profile.name, 'Sam Rivera');

      await page.getByRole('button', { name: 'Start over' }).click();
      await again.click();
      await until(async () => (await page.evaluate(() => location.hash)) === '#start', 'Getting Started');
      const after = await shown(page);
      assert.equal(after.goals.length, 0);
      assert.equal(after.profile.name, '');
      assert.deepEqual(page.problems, []);
    },
  },
  {
    name: 'settings: the example plan loads on the second press, the stored plan stays, and Back to my plan returns',
    async run({ context, url }) {
      const page = await openAt(context, url, 'settings');
      await page.getByRole('button', { name: 'Load the example plan' }).click();
      await page.getByRole('button', { name: 'Tap again to load it' }).click();
      await page.getByTestId('toasts').filter({ hasText: 'Example plan loaded' }).waitFor();
      const notice = page.locator('[data-notice]').filter({ hasText: 'You are looking at the example plan.' });
      await notice.waitFor();
      assert.equal((await shown(page)).isSample, true);
      await hide(page);
      assert.equal((await storedPlan(page)).profile.name, 'Sam Rivera', 'the example is not written');
      await notice.getByRole('button', { name: 'Back to my plan' }).click();
      await notice.waitFor({ state: 'detached' });
      assert.equal((await shown(page)).profile.name, 'Sam Rivera');
      assert.deepEqual(page.problems, []);
    },
  },
  {
    name: 'settings: business terms switched on reach every TermLabel of every page',
    async run({ context, url }) {
      const page = await openAt(context, url, 'settings');
      const toggle = page.getByRole('switch', { name: 'Show business terms' });
      assert.equal(await toggle.getAttribute('aria-checked'), 'false');
      await page.getByText('Now showing everyday words:').waitFor();
      await toggle.click();
      assert.equal(await toggle.getAttribute('aria-checked'), 'true');
      await page.getByText('Now showing both:').waitFor();
      assert.equal(await page.locator('.words-preview .term').first().innerText(), 'Goal (Objective)');
      assert.equal((await shown(page)).settings.businessTerms, true);

      for (const [hash, hasTerms] of walk) {
        await page.evaluate((h) => (location.hash = h), hash);
        await page.locator('main#main h1').first().waitFor({ state: 'attached' });
        await page.waitForTimeout(150);
        const terms = await page.locator('main .term').evaluateAll((labels) =>
          labels.map((label) => ({ text: label.textContent, business: label.querySelector('.term__business')?.textContent ?? null })),
        );
        if (hasTerms) assert.ok(terms.length > 0, `${hash} shows its labels`);
        for (const term of terms) assert.match(term.business ?? '', /^ \(.+\)$/, `${hash}: "${term.text}" carries its business term`);
        assert.equal(await page.getByText('This page is not built yet.').count(), 0, `${hash} is built`);
      }
      assert.deepEqual(page.problems, []);
    },
  },
  {
    name: 'settings: a scorecard renamed and recoloured is kept after a reload, and goes back to its own',
    async run({ context, url }) {
      const page = await openAt(context, url, 'settings');
      const card = page.locator('.scorecard-editor').first();
      const name = card.getByRole('textbox', { name: 'Name', exact: true });
      await name.fill('Body and Me');
      await card.getByRole('radio', { name: 'Plum' }).check({ force: true });
      await card.getByRole('heading', { name: 'Body and Me' }).waitFor();
      await card.getByText('Yours', { exact: true }).waitFor();

      await card.getByRole('textbox', { name: 'New area' }).fill('my mind');
      await card.getByRole('button', { name: 'Add' }).click();
      await page.getByTestId('toasts').filter({ hasText: 'my mind is already an area of Body and Me' }).waitFor();

      await until(async () => (await storedPlan(page))?.scorecards?.healthy?.hue === 'plum', 'the change is stored');
      await page.reload();
      const kept = page.locator('.scorecard-editor').first();
      await kept.getByRole('heading', { name: 'Body and Me' }).waitFor();
      assert.equal(await kept.getByRole('radio', { name: 'Plum' }).isChecked(), true);
      assert.equal(await kept.getByRole('textbox', { name: 'Name', exact: true }).inputValue(), 'Body and Me');

      await kept.getByRole('button', { name: 'Back to Healthy Me' }).click();
      await kept.getByRole('heading', { name: 'Healthy Me' }).waitFor();
      assert.equal((await shown(page)).scorecards, undefined);
      assert.deepEqual(page.problems, []);
    },
  },
  {
    name: 'settings: a ready-made goal is added with one press and then shows it is in the plan',
    async run({ context, url }) {
      const page = await openAt(context, url, 'community');
      await page.getByRole('heading', { name: 'Goals to add' }).waitFor();
      const before = (await shown(page)).goals.length;
      await page.getByRole('group', { name: 'Scorecard' }).getByRole('button', { name: 'A Better Me' }).click();
      const card = page.locator('.library-card').first();
      const goalName = await card.locator('.library-card__name').innerText();
      await card.getByRole('button', { name: 'Add to my plan' }).click();
      await page.getByTestId('toasts').filter({ hasText: 'Added to A Better Me' }).waitFor();
      await card.getByText('In my plan').waitFor();
      const after = await shown(page);
      assert.equal(after.goals.length, before + 1);
      const added = after.goals.at(-1);
      assert.equal(added.name, goalName);
      assert.ok(added.libraryId);

      await page.getByRole('searchbox', { name: 'Search ready-made goals' }).fill('no such words at all');
      await page.getByText('Nothing offered yet').waitFor();
      assert.deepEqual(page.problems, []);
    },
  },
  ...[
    ['desk', { width: 1280, height: 860 }],
    ['phone', { width: 390, height: 844 }],
  ].flatMap(([layout, size]) =>
    ['light', 'dark'].flatMap((theme) =>
      [
        ['settings', 'Appearance'],
        ['community', 'Goals to add'],
        ['download', 'What the Mac copy does'],
      ].map(([hash, heading]) => ({
        name: `settings: the ${layout} ${hash} page in the ${theme} theme has no serious accessibility finding`,
        async run({ context, url }) {
          const page = await openStored(context, url, { hash, theme, size });
          await page.getByRole('heading', { name: heading }).waitFor();
          if (hash === 'settings' && layout === 'phone') {
            await page.getByRole('button', { name: 'Make them mine' }).click();
            await page.getByRole('button', { name: /^See all \d+ words$/ }).click();
          }
          await assertNoSeriousFindings(page, `${hash}, ${layout}, ${theme}`);
        },
      })),
    ),
  ),
];
