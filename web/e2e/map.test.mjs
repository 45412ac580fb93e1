// How it connects in Chromium: with the keyboard alone, pick a goal, link it
// to a goal in a higher layer and see the arrow run from its top edge up to
// the other's bottom; link two goals of one layer and see a sideways arrow;
// unlink; arrows follow the pills when the window is resized; the empty and
// the heavy plan; and an accessibility scan at both widths and in both themes.
import assert from 'node:assert/strict';
import { assertNoSeriousFindings, openFrame } from './frame-helpers.mjs';
import { emptyPlan, homePlan, today } from './home-plan.mjs';
import { heavyPlanText, openOn } from './reports-plans.mjs';

/** The arrow's first and last points, and the two pills' boxes, all relative to the board. */
async function arrowAndBoxes(page, from, to) {
  return page.evaluate(
    ([a, b]) => {
      const board = document.querySelector('.map-board').getBoundingClientRect();
      const box = (id) => {
        const r = document.querySelector(`[data-pill="${id}"]`).getBoundingClientRect();
        return { left: r.left - board.left, top: r.top - board.top, right: r.right - board.left, bottom: r.bottom - board.top };
      };
      const path = document.querySelector(`.map-arrow[data-from="${a}"][data-to="${b}"] path`);
      if (!path) return null;
      const numbers = path.getAttribute('d').match(/-?[\d.]+/g).map(Number);
      return { start: numbers.slice(0, 2), end: numbers.slice(-2), from: box(a), to: box(b) };
    },
    [from, to],
  );
}

const near = (a, b) => Math.abs(a - b) < 1.5;

export const tests = [
  {
    name: 'map: link goals with the keyboard alone, upward and sideways, and the arrows follow a resize',
    async run({ context, url }) {
      const page = await openOn(context, url, homePlan(), '#map');
      await page.locator('.map-board').waitFor();
      // Walk more (healthy, "How you run") helps Call family (people, a layer higher).
      await page.locator('[data-pill="g-walk"]').focus();
      await page.keyboard.press('Enter');
      await page.getByRole('heading', { level: 2, name: 'Walk more' }).waitFor();
      assert.equal(await page.evaluate(() => document.activeElement.id), 'map-panel-title');
      const chips = page.getByRole('group', { name: 'Goals that Walk more helps' });
      await chips.getByRole('button', { name: 'Call family' }).focus();
      await page.keyboard.press('Space');
      await page.waitForFunction(() => document.querySelector('.map-arrow[data-from="g-walk"][data-to="g-call"]'));
      let a = await arrowAndBoxes(page, 'g-walk', 'g-call');
      assert.ok(near(a.start[1], a.from.top) && near(a.end[1], a.to.bottom), `up: ${JSON.stringify(a)}`);
      assert.ok(near(a.start[0], (a.from.left + a.from.right) / 2));
      assert.equal(await page.locator('.map-arrow.is-lit').count(), 1);

      // Walk more helps Fewer sodas, in the same layer: sideways, between facing edges.
      await chips.getByRole('button', { name: 'Fewer sodas' }).focus();
      await page.keyboard.press('Enter');
      await page.waitForFunction(() => document.querySelector('.map-arrow[data-from="g-walk"][data-to="g-soda"]'));
      a = await arrowAndBoxes(page, 'g-walk', 'g-soda');
      assert.ok(near(a.start[0], a.from.right) && near(a.end[0], a.to.left), `sideways: ${JSON.stringify(a)}`);

      // Resizing the window redraws the arrows to the pills' new places.
      await page.setViewportSize({ width: 980, height: 860 });
      await page.waitForFunction(() => {
        const board = document.querySelector('.map-board').getBoundingClientRect();
        const pill = document.querySelector('[data-pill="g-call"]').getBoundingClientRect();
        const d = document.querySelector('.map-arrow[data-from="g-walk"][data-to="g-call"] path').getAttribute('d');
        const end = d.match(/-?[\d.]+/g).map(Number).slice(-2);
        return Math.abs(end[1] - (pill.bottom - board.top)) < 1.5 && Math.abs(end[0] - ((pill.left + pill.right) / 2 - board.left)) < 1.5;
      });

      // Unlinking takes the arrow away; the plan keeps the other link.
      await chips.getByRole('button', { name: 'Call family' }).press('Enter');
      await page.waitForFunction(() => !document.querySelector('.map-arrow[data-from="g-walk"][data-to="g-call"]'));
      const helps = await page.evaluate(() => window.__LUMARO_STORE__.getState().data.goals.find((g) => g.id === 'g-walk').helps);
      assert.deepEqual(helps, ['g-soda']);
      await page.keyboard.press('Escape');
      await page.waitForFunction(() => !document.querySelector('.map-panel'));
      assert.equal(await page.evaluate(() => document.activeElement.dataset.pill), 'g-walk');
      assert.deepEqual(page.problems, []);
    },
  },
  {
    name: 'map: an empty plan has nothing to connect',
    async run({ context, url }) {
      const page = await openOn(context, url, emptyPlan(), '#map');
      await page.getByRole('heading', { name: 'Nothing to connect yet' }).waitFor();
      await page.getByRole('button', { name: 'Open Lumaro' }).click();
      await page.waitForFunction(() => location.hash === '#plans');
    },
  },
  {
    name: 'map: the heavy plan draws its board',
    async run({ context, url }) {
      const page = await openOn(context, url, heavyPlanText(today), '#map');
      await page.locator('.map-board').waitFor({ timeout: 30_000 });
      assert.equal(await page.locator('.map-layer').count(), 4);
      assert.ok((await page.locator('.map-pill').count()) > 0);
      await page.locator('.map-pill').first().click();
      await page.locator('.map-panel').waitFor();
      assert.deepEqual(page.problems, []);
    },
  },
  ...[
    { layout: 'desk', width: 1280, height: 860 },
    { layout: 'phone', width: 390, height: 844 },
  ].flatMap((size) =>
    ['light', 'dark'].map((theme) => ({
      name: `map: no serious accessibility findings (${size.layout}, ${theme})`,
      async run({ context, url }) {
        const page = await openFrame(context, url, { width: size.width, height: size.height, colorScheme: theme, hash: '#map' });
        await page.locator('.map-board').waitFor();
        await page.locator('.map-pill').first().click();
        await page.locator('.map-panel').waitFor();
        await assertNoSeriousFindings(page, `map, ${size.layout}, ${theme}`);
      },
    })),
  ),
];
