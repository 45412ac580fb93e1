// Home in Chromium: both forms, the empty plan, a check-in changing the
// faces, the plan kept after it, and an accessibility scan at both widths.
import assert from 'node:assert/strict';
import { readFile } from 'node:fs/promises';
import { openFrame } from './frame-helpers.mjs';
import { assertAccessible, checkInsOf, emptyPlan, homePlan, openHome, planKey } from './home-plan.mjs';

const desk = { width: 1280, height: 860 };
const phone = { width: 390, height: 844 };
const axeSource = await readFile(new URL('../node_modules/axe-core/axe.min.js', import.meta.url), 'utf8');

/** The elements (by selector) whose words take more than one line. */
const brokenOver = (page, selector) =>
  page.evaluate((chosen) => {
    const lines = (element) => {
      const range = document.createRange();
      range.selectNodeContents(element);
      return new Set([...range.getClientRects()].filter((r) => r.width > 0).map((r) => Math.round(r.bottom))).size;
    };
    return [...document.querySelectorAll(chosen)].filter((e) => lines(e) > 1).map((e) => e.textContent.trim());
  }, selector);

/** Change lines whose points sit on another line than the first word after them. */
const partedChanges = (page) =>
  page.evaluate(() =>
    [...document.querySelectorAll('.change-line')]
      .filter((line) => {
        const points = line.querySelector('.points-chip');
        const words = line.querySelector('.change-line__words');
        if (!points || !words) return false;
        const range = document.createRange();
        range.setStart(words.firstChild, 0);
        range.setEnd(words.firstChild, 1);
        const [a, b] = [points.getBoundingClientRect(), range.getBoundingClientRect()];
        return a.bottom <= b.top || b.bottom <= a.top;
      })
      .map((line) => line.textContent),
  );

const tileScore = (page, id) => page.locator(`[data-scorecard=${id}] [data-testid=scorecard-score]`).textContent();

export const tests = [
  {
    name: 'Home on the desk shows the plan, the balance, the tiles and what is due',
    async run({ context, url }) {
      const page = await openHome(context, url, desk);
      assert.equal(await page.getByRole('heading', { level: 1 }).textContent(), 'Hello, Sam');
      assert.equal(await page.getByTestId('home-date').textContent(), 'Wednesday, Dec 16');
      assert.match(await page.getByTestId('plan-score').textContent(), /^\d+%$/);
      const tiles = page.getByRole('region', { name: 'My four scorecards' }).getByRole('button');
      assert.equal(await tiles.count(), 4);
      assert.match(await page.getByTestId('balance-line').textContent(), /points (apart|of each other)\.$/);
      // Five due: more than three rows, so the button for all of them.
      await page.getByRole('button', { name: 'Check in on all 5' }).waitFor();
      assert.equal(await page.getByRole('button', { name: /^Check in: / }).count(), 3);
      await page.getByText('Due yesterday').waitFor();
      await page.getByText('Overdue').waitFor();
      assert.ok(await page.evaluate(() => performance.getEntriesByName('lumaro:home-painted').length === 1));
      await assertAccessible(page, 'desk Home');
      assert.deepEqual(page.problems, []);
    },
  },
  {
    name: 'Home on a phone shows the standing tile, four due rows and the small cards',
    async run({ context, url }) {
      const page = await openHome(context, url, phone);
      await page.getByRole('button', { name: /^How am I doing: \d+% ?, .+ ?\. Open Reports$/ }).waitFor();
      assert.equal(await page.getByRole('button', { name: /^Check in: / }).count(), 4);
      await page.getByRole('button', { name: 'Check in on all 5' }).waitFor();
      assert.equal(await page.getByRole('region', { name: 'My profile' }).count(), 0);
      await assertAccessible(page, 'phone Home');
    },
  },
  {
    name: 'Home on an empty plan welcomes and invites',
    async run({ context, url }) {
      const page = await openHome(context, url, { ...desk, plan: emptyPlan() });
      assert.equal(await page.getByRole('heading', { level: 1 }).textContent(), 'Welcome to Lumaro');
      await page.getByRole('heading', { name: 'Your whole life on one screen' }).waitFor();
      for (const name of ['Healthy Me', 'Me and People', 'Money and Me', 'A Better Me']) {
        await page.getByRole('button', { name: new RegExp(`Set up ${name}`) }).waitFor();
      }
      await page.getByRole('button', { name: 'Add your first Me Do' }).waitFor();
      await page.getByText('Check-ins, habits and streaks show up here once you have a goal.').waitFor();
      await page.getByText('The goals that most need you this week show up here, each with your why.').waitFor();
      const profile = page.getByRole('region', { name: 'My profile' });
      assert.match(await profile.textContent(), /My plan.*0 points.*Add your mission/);
      await assertAccessible(page, 'empty Home');
    },
  },
  {
    name: 'a check-in from Home for last week changes the tile and is kept after reload',
    async run({ context, url }) {
      const page = await openHome(context, url, desk);
      // Sodas have no check-in last week, so Healthy Me scores two of its three goals.
      const before = await tileScore(page, 'healthy');
      await page.getByRole('button', { name: 'Check in: Sodas' }).click();
      const dialog = page.getByRole('dialog', { name: 'Check in' });
      await dialog.getByRole('button', { name: 'Another day' }).click();
      await dialog.getByLabel('Day of the check-in').fill('2026-12-10');
      await dialog.getByRole('button', { name: 'None on Dec 10' }).click();
      await dialog.getByText('Saved for Dec 10, in an earlier week').waitFor();
      assert.deepEqual((await checkInsOf(page, 'm-soda')).map((c) => [c.date, c.value]), [['2026-12-10', 0]]);
      await dialog.getByRole('button', { name: 'Close' }).last().click();
      assert.notEqual(await tileScore(page, 'healthy'), before);

      // Saved 250 ms after the change, its text made when the page is idle.
      await page.waitForFunction(
        (key) => JSON.parse(localStorage.getItem(key) ?? '{}').checkIns?.some((c) => c.measureId === 'm-soda' && c.date === '2026-12-10'),
        planKey,
      );
      const changed = await tileScore(page, 'healthy');
      await page.reload();
      await page.getByRole('heading', { level: 1 }).first().waitFor();
      assert.equal(await tileScore(page, 'healthy'), changed);
    },
  },
  {
    name: 'Home keeps its headings in order at every width',
    async run({ context, url }) {
      for (const plan of [homePlan(), emptyPlan()]) {
        const page = await openHome(context, url, { plan });
        await page.evaluate(axeSource);
        // Three columns, two, and the phone form.
        for (const width of [1280, 1000, 390]) {
          await page.setViewportSize({ width, height: 860 });
          await page.waitForTimeout(200);
          const found = await page.evaluate(async () =>
            (await window.axe.run(document, { runOnly: ['heading-order'] })).violations.flatMap((v) => v.nodes.map((n) => n.target.join(' '))),
          );
          assert.deepEqual(found, [], `${width} px, ${plan.goals.length} goals`);
        }
        await page.close();
      }
    },
  },
  {
    name: 'on a phone, buttons, face words and changes keep their words together',
    async run({ context, url }) {
      const plan = homePlan();
      plan.measures[1].label = 'Sodas, fizzy drinks and sweet iced teas from the shop';
      plan.goals[1].name = 'Cut down on sugary drinks during the working week';
      for (const width of [390, 360]) {
        const page = await openHome(context, url, { width, height: 844, plan });
        assert.deepEqual(await brokenOver(page, '.home-due .home-button'), [], `due rows at ${width} px`);
        assert.deepEqual(await partedChanges(page), [], `Home at ${width} px`);
        // On the example plan two scorecards read So-so, beside a change in points.
        // Storage is cleared once the page is gone: a save it still had to
        // make (the proposals it raised on opening) would otherwise land after.
        await page.close();
        const setup = await context.newPage();
        await setup.goto(new URL('manifest.webmanifest', url).href);
        await setup.evaluate(() => localStorage.clear());
        await setup.close();
        const plans = await openFrame(context, url, { width, height: 844, hash: '#plans' });
        // The card's name is its visible text: the scorecard's name, its face word and score.
        await plans.getByRole('button', { name: /Me and People.*So-so/ }).waitFor();
        assert.deepEqual(await brokenOver(plans, '.home-plan__title strong'), [], `face words at ${width} px`);
        assert.deepEqual(await partedChanges(plans), [], `the plans page at ${width} px`);
        await plans.close();
      }
    },
  },
];
