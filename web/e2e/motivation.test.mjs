// Motivation in Chromium: the mission edited and a keepsake added with the
// keyboard, both kept after a reload; the example plan's whys and hard
// stretch; an empty plan and the heavy plan; and an accessibility scan at
// both widths and in both themes.
import assert from 'node:assert/strict';
import { assertNoSeriousFindings, openFrame } from './frame-helpers.mjs';
import { emptyPlan, homePlan, planKey, today } from './home-plan.mjs';
import { heavyPlanText, openOn } from './reports-plans.mjs';

export const tests = [
  {
    name: 'motivation: edit the mission and add a keepsake, and find both after a reload',
    async run({ context, url }) {
      const page = await openOn(context, url, homePlan(), '#motivation');
      await page.getByRole('heading', { level: 1, name: 'Motivation' }).waitFor();
      await page.getByRole('button', { name: 'Edit My Mission' }).click();
      const mission = page.getByRole('textbox', { name: 'My Mission' });
      assert.equal(await mission.evaluate((el) => el === document.activeElement), true);
      await mission.fill('To live well and laugh often');
      await page.getByRole('button', { name: 'Save my mission' }).click();
      await page.getByText('To live well and laugh often').waitFor();

      // A link keepsake with the keyboard alone.
      await page.getByRole('button', { name: 'Link', exact: true }).focus();
      await page.keyboard.press('Enter');
      await page.getByRole('textbox', { name: 'Web address' }).focus();
      await page.keyboard.type('example.com/talk');
      await page.getByRole('textbox', { name: 'What it is (optional)' }).focus();
      await page.keyboard.type('A talk worth hearing');
      await page.keyboard.press('Tab');
      await page.keyboard.press('Enter');
      const link = page.locator('.mo-keepsake__link');
      await link.waitFor();
      assert.equal(await link.getAttribute('href'), 'https://example.com/talk');
      assert.equal(await link.getAttribute('target'), '_blank');

      await page.waitForFunction(
        (key) => {
          const plan = JSON.parse(localStorage.getItem(key) ?? '{}');
          return plan.profile?.mission === 'To live well and laugh often' && plan.motivation?.length === 1;
        },
        planKey,
      );
      await page.reload();
      await page.getByRole('heading', { level: 1, name: 'Motivation' }).waitFor();
      await page.getByText('To live well and laugh often').waitFor();
      assert.equal(await page.locator('.mo-keepsake__text').textContent(), 'A talk worth hearing');
      assert.deepEqual(page.problems, []);
    },
  },
  {
    name: 'motivation: the example plan shows every scorecard with its whys',
    async run({ context, url }) {
      const page = await openFrame(context, url, { hash: '#motivation' });
      await page.locator('.mo-whys').waitFor();
      assert.equal(await page.locator('.mo-whys__card').count(), 4);
      const hard = await page.locator('.mo-hard > li').count();
      const rows = await page.locator('.mo-whys__goals > li').count();
      assert.ok(hard + rows > 4, `goals shown: ${hard} lifted, ${rows} in the tiles`);
      assert.deepEqual(page.problems, []);
    },
  },
  {
    name: 'motivation: an empty plan offers a goal in every scorecard and a first keepsake',
    async run({ context, url }) {
      const page = await openOn(context, url, emptyPlan(), '#motivation');
      await page.getByRole('heading', { name: 'Save your first keepsake' }).waitFor();
      assert.equal(await page.getByRole('button', { name: 'Add a goal' }).count(), 4);
      assert.equal(await page.getByRole('button', { name: 'Add my mission' }).count(), 1);
      assert.equal(await page.locator('.mo-hard').count(), 0);
    },
  },
  {
    name: 'motivation: the heavy plan draws every section',
    async run({ context, url }) {
      const page = await openOn(context, url, heavyPlanText(today), '#motivation');
      await page.locator('.mo-whys').waitFor({ timeout: 30_000 });
      assert.equal(await page.locator('.mo-whys__card').count(), 4);
      assert.deepEqual(page.problems, []);
    },
  },
  ...[
    { layout: 'desk', width: 1280, height: 860 },
    { layout: 'phone', width: 390, height: 844 },
  ].flatMap((size) =>
    ['light', 'dark'].map((theme) => ({
      name: `motivation: no serious accessibility findings (${size.layout}, ${theme})`,
      async run({ context, url }) {
        const page = await openFrame(context, url, { width: size.width, height: size.height, colorScheme: theme, hash: '#motivation' });
        await page.locator('.mo-whys').waitFor();
        await page.getByRole('button', { name: 'Link', exact: true }).click();
        await page.getByRole('button', { name: 'Save keepsake' }).click();
        await page.getByRole('alert').filter({ hasText: 'Add a web address' }).waitFor();
        await assertNoSeriousFindings(page, `motivation, ${size.layout}, ${theme}`);
      },
    })),
  ),
];
