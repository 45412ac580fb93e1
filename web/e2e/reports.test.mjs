// Reports in Chromium: on the example plan (the six numbers, the grid as a
// table, a check-in column's tip by keyboard, a goal opened from the grid),
// on an empty plan and on the heavy plan; and an accessibility scan at both
// widths and in both themes.
import assert from 'node:assert/strict';
import { assertNoSeriousFindings, openFrame } from './frame-helpers.mjs';
import { emptyPlan, today } from './home-plan.mjs';
import { heavyPlanText, openOn } from './reports-plans.mjs';

const tileLabels = (page) => page.locator('.rp-tile__label').allTextContents();

export const tests = [
  {
    name: 'reports: the example plan reads as six numbers, a grid table and twelve weeks of check-ins',
    async run({ context, url }) {
      const page = await openFrame(context, url, { hash: '#trends' });
      await page.locator('.rp-tiles').waitFor();
      assert.equal(await page.getByRole('heading', { level: 1 }).textContent(), 'Reports');
      assert.deepEqual(await tileLabels(page), ['All of me', 'Goals on course', 'What I do', 'What I get', 'Check-ins', 'Balance']);
      assert.match(await page.getByTestId('balance-answer').textContent(), /^(In balance\.|Tilting toward .+, away from .+\.)$/);

      // The grid is a table: its cells are read with their column heads.
      const grid = page.getByRole('table');
      assert.equal(await grid.getByRole('columnheader').count(), 7);
      assert.ok((await grid.getByRole('row').count()) > 4);

      // A column takes the focus with Tab and shows its tip.
      const columns = page.locator('.rp-column');
      assert.equal(await columns.count(), 12);
      await columns.first().focus();
      await page.keyboard.press('Tab');
      await page.locator('.rp-column:nth-child(2) .rp-tip').waitFor();
      assert.match(await columns.nth(1).getAttribute('aria-label'), /: \d[\d,]* check-ins?$/);

      // A goal's name in the grid opens the goal.
      const first = grid.getByRole('link').first();
      const name = await first.textContent();
      await first.focus();
      await page.keyboard.press('Enter');
      await page.waitForFunction(() => location.hash.startsWith('#goal.'));
      await page.getByRole('heading', { level: 1, name }).waitFor();
      assert.deepEqual(page.problems, []);
    },
  },
  {
    name: 'reports: an empty plan shows the empty state, and Get started opens Getting Started',
    async run({ context, url }) {
      const page = await openOn(context, url, emptyPlan(), '#trends');
      await page.getByRole('heading', { name: 'Reports fill in as you check in' }).waitFor();
      assert.equal(await page.locator('.rp-tiles').count(), 0);
      await page.getByRole('button', { name: 'Get started' }).click();
      await page.waitForFunction(() => location.hash === '#start');
      assert.deepEqual(page.problems, []);
    },
  },
  {
    name: 'reports: the heavy plan draws every section',
    async run({ context, url }) {
      const page = await openOn(context, url, heavyPlanText(today), '#trends', { width: 1280, height: 860 });
      await page.locator('.rp-tiles').waitFor({ timeout: 30_000 });
      assert.equal(await page.locator('.rp-tile').count(), 6);
      assert.equal(await page.locator('.rp-sc').count(), 4);
      assert.ok((await page.locator('table.rp-grid tbody tr').count()) > 0);
      assert.equal(await page.locator('.rp-column').count(), 12);
      assert.ok(Number(await page.getByTestId('check-ins-last-week').textContent()) > 0);
      assert.deepEqual(page.problems, []);
    },
  },
  ...[
    { layout: 'desk', width: 1280, height: 860 },
    { layout: 'phone', width: 390, height: 844 },
  ].flatMap((size) =>
    ['light', 'dark'].map((theme) => ({
      name: `reports: no serious accessibility findings (${size.layout}, ${theme})`,
      async run({ context, url }) {
        const page = await openFrame(context, url, { width: size.width, height: size.height, colorScheme: theme, hash: '#trends' });
        await page.locator('.rp-tiles').waitFor();
        await assertNoSeriousFindings(page, `reports, ${size.layout}, ${theme}`);
      },
    })),
  ),
];
