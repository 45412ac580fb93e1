// The app frame in Chromium: desk and phone layouts, the navigation's marks
// and labels, dialogs stacking, the two-press button, the theme, scorecard
// colours and the error screen.
import assert from 'node:assert/strict';
import { openFrame, proposals, store } from './frame-helpers.mjs';

const visible = (page, selector) => page.locator(selector).isVisible();
const focusedText = (page) => page.evaluate(() => document.activeElement?.textContent?.trim() ?? null);

/** Waits until `read` gives `wanted`: the page draws a store change on its next frame. */
async function until(read, wanted) {
  for (let i = 0; i < 50; i += 1) {
    const got = await read();
    if (got === wanted) return;
    await new Promise((resolve) => setTimeout(resolve, 20));
  }
  assert.equal(await read(), wanted);
}

export const tests = [
  {
    name: 'frame: 899 px wide shows the tab bar, 900 px the rail, switching live',
    async run({ context, url }) {
      const page = await openFrame(context, url, { width: 899 });
      assert.equal(await visible(page, 'nav.tabbar'), true);
      assert.equal(await page.locator('aside.rail').count(), 0);
      await page.setViewportSize({ width: 900, height: 860 });
      await page.locator('aside.rail').waitFor();
      assert.equal(await page.locator('nav.tabbar').count(), 0);
      assert.deepEqual(page.problems, []);
    },
  },
  {
    name: 'frame: the first Tab reaches "Skip to content", which moves focus to the page area',
    async run({ context, url }) {
      const page = await openFrame(context, url);
      await page.keyboard.press('Tab');
      assert.equal(await focusedText(page), 'Skip to content');
      assert.equal(await page.getByRole('link', { name: 'Skip to content' }).isVisible(), true);
      await page.keyboard.press('Enter');
      assert.equal(await page.evaluate(() => document.activeElement?.id), 'main');
      // The skip link moves focus only; the address still names Home.
      assert.equal(await page.evaluate(() => location.hash), '#home');
    },
  },
  {
    name: 'frame: a goal marks "Lumaro" in the rail; on a phone it reads "Goal" with "Back to Lumaro"',
    async run({ context, url }) {
      const page = await openFrame(context, url);
      await store(page, () => window.__LUMARO_STORE__.navigate('goal', 'no-such-goal'));
      const current = page.locator('.rail [aria-current=page]');
      await until(() => current.textContent(), 'Lumaro');
      await page.setViewportSize({ width: 390, height: 844 });
      assert.equal(await page.getByTestId('phone-title').textContent(), 'Goal');
      await page.getByRole('button', { name: 'Back to Lumaro' }).click();
      assert.deepEqual(await store(page, () => window.__LUMARO_STORE__.getState().route), { name: 'plans' });
      assert.equal(await page.getByTestId('phone-title').textContent(), 'Lumaro');
      assert.equal(await page.getByRole('button', { name: 'Lumaro home' }).count(), 1);
    },
  },
  {
    name: 'frame: three waiting proposals show on the rail badge and the phone Ovrin button',
    async run({ context, url }) {
      const page = await openFrame(context, url);
      const rail = page.locator('aside.rail');
      // The plan's own proposals first, each dismissed, so the badge counts only the three below:
      // the engine's later runs raise nothing whose key the plan holds.
      await store(page, () => {
        const s = window.__LUMARO_STORE__;
        s.runProposalEngine();
        for (const p of s.getState().data.proposals) if (p.state === 'waiting') s.decideProposal(p.id);
      });
      assert.equal(await rail.getByRole('button', { name: 'Ovrin', exact: true }).count(), 1);
      await store(page, (list) => window.__LUMARO_STORE__.raiseProposals(list), proposals(3));
      const ovrin = rail.getByRole('button', { name: 'Ovrin 3 waiting' });
      assert.equal(await ovrin.locator('.nav-badge').textContent(), '3');

      await page.setViewportSize({ width: 390, height: 844 });
      const button = page.getByRole('button', { name: 'Ovrin, 3 waiting' });
      assert.equal(await button.locator('.topbar__dot').count(), 1);
      await page.getByRole('button', { name: 'More', exact: true }).click();
      const sheet = page.getByRole('dialog', { name: 'More' });
      assert.equal(await sheet.getByRole('button', { name: 'Ovrin 3 waiting' }).count(), 1);
      await sheet.getByRole('button', { name: 'Motivation' }).click();
      await sheet.waitFor({ state: 'detached' });
      assert.deepEqual(await store(page, () => window.__LUMARO_STORE__.getState().route), { name: 'motivation' });
      assert.equal(await page.locator('.tabbar [aria-current=page]').textContent(), 'More');
    },
  },
  {
    name: 'frame: the avatar shows the first letter of the name, or M and "My plan"',
    async run({ context, url }) {
      const page = await openFrame(context, url);
      const person = page.getByTestId('person');
      for (const [name, letter, shown] of [['sam', 'S', 'sam'], ['  émile ', 'É', 'émile'], ['', 'M', 'My plan']]) {
        await store(page, (n) => window.__LUMARO_STORE__.setProfile({ name: n }), name);
        await until(() => person.locator('.avatar').textContent(), letter);
        assert.equal(await person.locator('.rail__name').textContent(), shown);
      }
      assert.match(await person.locator('.rail__points').textContent(), /^[\d,]+ points$/);
    },
  },
  {
    name: 'frame: Escape closes only the top dialog, and focus returns to each opener',
    async run({ context, url }) {
      const page = await openFrame(context, url, { width: 390, height: 844 });
      const more = page.getByRole('button', { name: 'More', exact: true });
      await more.focus();
      await page.keyboard.press('Enter');
      const sheet = page.getByRole('dialog', { name: 'More' });
      await sheet.waitFor();
      await page.evaluate(() => Promise.all(document.getAnimations().map((animation) => animation.finished)));
      // On a narrow screen a dialog is a sheet along the bottom edge, full width.
      const box = await sheet.boundingBox();
      assert.deepEqual([box.x, box.width, Math.round(box.y + box.height)], [0, 390, 844]);
      assert.equal(await focusedText(page), 'Me Notes');
      // Tab stays inside the sheet: ten buttons, then round to the first.
      const names = [];
      for (let i = 0; i < 11; i += 1) {
        names.push(await page.evaluate(() => document.activeElement?.closest('[role=dialog]')?.getAttribute('aria-labelledby') ?? 'outside'));
        await page.keyboard.press('Tab');
      }
      assert.equal(names.includes('outside'), false);

      await sheet.getByRole('button', { name: 'Settings' }).focus();
      await store(page, () => window.__LUMARO_STORE__.openCheckIn());
      const checkIn = page.getByRole('dialog', { name: 'Check in' });
      await checkIn.waitFor();
      await page.keyboard.press('Escape');
      await checkIn.waitFor({ state: 'detached' });
      assert.equal(await sheet.isVisible(), true);
      assert.equal(await focusedText(page), 'Settings');

      await page.keyboard.press('Escape');
      await sheet.waitFor({ state: 'detached' });
      assert.equal(await focusedText(page), 'More');
    },
  },
  {
    name: 'frame: a page that fails shows the error screen; "Start over" asks twice within 4 s; Home recovers',
    async run({ context, url }) {
      const page = await openFrame(context, url, { options: { failPage: 'medos' } });
      await page.locator('aside.rail').getByRole('button', { name: 'Me Dos' }).click();
      const screen = page.getByRole('alert').filter({ hasText: 'This screen could not be shown' });
      await screen.waitFor();
      assert.equal(await page.locator('aside.rail').isVisible(), true);

      const startOver = screen.getByRole('button', { name: 'Start over' });
      await startOver.click();
      const confirm = screen.getByRole('button', { name: 'Yes, clear my plan' });
      await confirm.waitFor();
      await page.waitForTimeout(4200);
      await startOver.waitFor();

      await screen.getByRole('button', { name: 'Go to Home' }).click();
      await screen.waitFor({ state: 'detached' });
      assert.deepEqual(await store(page, () => window.__LUMARO_STORE__.getState().route), { name: 'home' });

      await page.locator('aside.rail').getByRole('button', { name: 'Me Dos' }).click();
      await screen.getByRole('button', { name: 'Start over' }).click();
      await screen.getByRole('button', { name: 'Yes, clear my plan' }).click();
      // A clean plan opens Getting Started at its first step.
      await page.getByRole('heading', { level: 1, name: 'For My Eyes Only', exact: true }).waitFor();
      const plan = await store(page, () => window.__LUMARO_STORE__.getState().data);
      assert.equal(plan.isSample, false);
      assert.deepEqual(plan.goals, []);
      assert.equal(page.problems.length, 0);
    },
  },
  {
    name: 'frame: the theme setting wins over the page, and "system" hands the theme back',
    async run({ context, url }) {
      const page = await openFrame(context, url, { colorScheme: 'dark' });
      const attribute = () => page.evaluate(() => document.documentElement.getAttribute('data-theme'));
      const paper = () => page.evaluate(() => getComputedStyle(document.documentElement).getPropertyValue('--paper').trim());
      assert.equal(await attribute(), null);
      assert.equal(await paper(), '#0e1524');

      await store(page, () => window.__LUMARO_STORE__.setSettings({ theme: 'light' }));
      await until(attribute, 'light');
      assert.equal(await paper(), '#f7f5f0');
      // Something outside sets another theme: under `light` the setting wins.
      await page.evaluate(() => document.documentElement.setAttribute('data-theme', 'dark'));
      await until(attribute, 'light');

      await store(page, () => window.__LUMARO_STORE__.setSettings({ theme: 'dark' }));
      await until(attribute, 'dark');
      await store(page, () => window.__LUMARO_STORE__.setSettings({ theme: 'system' }));
      // The outside theme was last set to dark, so it stays.
      await page.waitForTimeout(100);
      assert.equal(await attribute(), 'dark');
      // With the outside theme gone, the system's scheme applies, live.
      await page.evaluate(() => document.documentElement.removeAttribute('data-theme'));
      await page.waitForTimeout(100);
      assert.equal(await attribute(), null);
      assert.equal(await paper(), '#0e1524');
      await page.emulateMedia({ colorScheme: 'light' });
      assert.equal(await paper(), '#f7f5f0');
    },
  },
  {
    name: 'frame: a scorecard given another hue recolours its marks, and its own hue removes the override',
    async run({ context, url }) {
      const page = await openFrame(context, url);
      const property = () => page.evaluate(() => document.documentElement.style.getPropertyValue('--sc-healthy'));
      const bar = () => page.evaluate(() => getComputedStyle(document.querySelector('.rail__bars [data-sc=healthy]')).backgroundColor);
      await store(page, () => window.__LUMARO_STORE__.setScorecard('healthy', { hue: 'plum' }));
      await until(property, 'var(--hue-plum)');
      assert.equal(await bar(), 'rgb(216, 90, 178)');
      await store(page, () => window.__LUMARO_STORE__.setScorecard('healthy', { hue: 'sea' }));
      await until(property, '');
      assert.equal(await bar(), 'rgb(11, 143, 152)');
    },
  },
];
