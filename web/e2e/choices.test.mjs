// Two windows on one storage, a new plan beside a saved one, and a page that
// came with a plan of its own.
import assert from 'node:assert/strict';
import { assertNoSeriousFindings } from './frame-helpers.mjs';
import { change, hide, open, planKey, seedKey, shown, storage, store, storedPlan, until, userPlan } from './keeping-helpers.mjs';

const dialog = (page, title) => page.getByRole('alertdialog', { name: title });

export const tests = [
  {
    name: 'a second window adopts a newer plan and keeps its own unsaved one',
    async run({ context, url }) {
      await store(context, url, { [planKey]: JSON.stringify(userPlan()) });
      // One clock for both windows, stopped once both are open: each step below happens at a known time.
      const start = Date.now();
      await context.clock.install({ time: start });
      const first = await open(context, url);
      const second = await open(context, url);
      await context.clock.pauseAt(start + 60_000);
      await first.evaluate(() => {
        window.__heard = 0;
        window.addEventListener('storage', () => (window.__heard += 1));
      });
      const heard = (n) => until(() => first.evaluate((n) => window.__heard >= n, n), 'the first window hears the write');
      // A write comes 250 ms after the last change, its text made in idle time, which a stopped clock gives in
      // steps of up to 50 ms: the clock moves in small steps until the write is on storage. Storage events
      // reach the other window in real time, while the clock stands still.
      const runUntilStored = async (check, what) => {
        for (let ms = 0; ms <= 1000; ms += 10) {
          const plan = await storedPlan(second);
          if (plan && check(plan)) return;
          await context.clock.runFor(10);
        }
        assert.fail(`the clock ran a second and this was never stored: ${what}`);
      };

      await change(second, { name: 'Written in the second' });
      await runUntilStored((plan) => plan.profile.name === 'Written in the second', "the second window's name");
      await heard(1);
      assert.equal((await shown(first)).profile.name, 'Written in the second', 'a window without unsaved changes adopts');

      // The first window changes after the second, and well before its own write could be due.
      await change(second, { mission: 'An older change' });
      await context.clock.runFor(150);
      await change(first, { name: 'Unsaved in the first' });
      await runUntilStored((plan) => plan.profile.mission === 'An older change', "the second window's mission");
      await heard(2);
      assert.equal((await shown(first)).profile.name, 'Unsaved in the first', 'an older plan does not replace unsaved changes');

      await runUntilStored((plan) => plan.profile.name === 'Unsaved in the first', "the first window's own write");
      await until(async () => (await shown(second)).profile.name === 'Unsaved in the first', 'the second window adopts');
    },
  },
  {
    name: 'a new plan beside a saved one asks, and going back restores the saved plan',
    async run({ context, url }) {
      await store(context, url, { [planKey]: JSON.stringify(userPlan()) });
      const page = await open(context, url);
      await page.evaluate(() => window.__LUMARO_STORE__.startFresh());
      const asked = dialog(page, 'You already have a saved plan');
      await asked.waitFor();
      assert.match(await asked.textContent(), /My saved plan.*Sam Rivera.*A new plan.*Nothing in it yet/);
      await hide(page);
      assert.equal((await storedPlan(page)).profile.name, 'Sam Rivera', 'the blank plan is not written');

      await asked.getByRole('button', { name: 'Go back to my saved plan' }).click();
      await asked.waitFor({ state: 'detached' });
      const state = await page.evaluate(() => window.__LUMARO_STORE__.getState());
      assert.equal(state.data.profile.name, 'Sam Rivera');
      assert.equal(state.route.name, 'home');
    },
  },
  {
    name: 'starting a new plan replaces the saved one once it has something in it',
    async run({ context, url }) {
      await store(context, url, { [planKey]: JSON.stringify(userPlan()) });
      const page = await open(context, url);
      await page.evaluate(() => window.__LUMARO_STORE__.startFresh());
      await dialog(page, 'You already have a saved plan').getByRole('button', { name: 'Start a new plan' }).click();
      await hide(page);
      assert.equal((await storedPlan(page)).profile.name, 'Sam Rivera', 'still blank, still not written');

      await change(page, { name: 'A fresh start' });
      await hide(page);
      assert.equal((await storedPlan(page)).profile.name, 'A fresh start');
    },
  },
  {
    name: 'looking at the example keeps the saved plan, and "Back to my plan" returns to it',
    async run({ context, url }) {
      await store(context, url, { [planKey]: JSON.stringify(userPlan()) });
      const page = await open(context, url);
      await page.evaluate(() => {
        const store = window.__LUMARO_STORE__;
        store.replaceAll({ ...store.getState().data, isSample: true, profile: { ...store.getState().data.profile, name: 'Jordan' } });
      });
      const notice = page.locator('[data-notice]').filter({ hasText: 'You are looking at the example plan.' });
      await notice.waitFor();
      await hide(page);
      assert.equal((await storedPlan(page)).profile.name, 'Sam Rivera', 'the example is not written');

      await notice.getByRole('button', { name: 'Back to my plan' }).click();
      await notice.waitFor({ state: 'detached' });
      const state = await page.evaluate(() => window.__LUMARO_STORE__.getState());
      assert.equal(state.data.profile.name, 'Sam Rivera');
      assert.equal(state.route.name, 'home');
    },
  },
  {
    name: 'a page that carries a plan opens with it when nothing is stored',
    async run({ context, url }) {
      const embedded = userPlan({ name: 'From the file', lineage: 1790000000000 });
      const page = await open(context, url, { embedded });
      assert.equal((await shown(page)).profile.name, 'From the file');
      const kept = await storage(page);
      assert.equal(JSON.parse(kept[planKey]).profile.name, 'From the file');
      assert.equal(kept[seedKey], `1790000000000.${embedded.updatedAt}`);
      assert.equal(await dialog(page, 'This file came with a plan').count(), 0);
    },
  },
  {
    name: 'a page that carries another plan asks; keeping this browser\'s plan is not asked again',
    async run({ context, url }) {
      await store(context, url, { [planKey]: JSON.stringify(userPlan()) });
      const embedded = userPlan({ name: 'From the file', lineage: 1790000000000 });
      let page = await open(context, url, { embedded });
      const asked = dialog(page, 'This file came with a plan');
      await asked.waitFor();
      assert.match(await asked.textContent(), /The downloaded plan.*From the file.*Already in this browser.*Sam Rivera/);
      await asked.getByRole('button', { name: 'Keep the plan in this browser' }).click();
      await asked.waitFor({ state: 'detached' });
      assert.equal((await storedPlan(page)).profile.name, 'Sam Rivera');
      await page.close();

      page = await open(context, url, { embedded });
      assert.equal(await dialog(page, 'This file came with a plan').count(), 0);
      assert.equal((await shown(page)).profile.name, 'Sam Rivera');
    },
  },
  {
    name: 'using the downloaded plan puts it in place of the stored one',
    async run({ context, url }) {
      await store(context, url, { [planKey]: JSON.stringify(userPlan()) });
      const embedded = userPlan({ name: 'From the file', lineage: 1790000000000 });
      const page = await open(context, url, { embedded });
      await dialog(page, 'This file came with a plan').getByRole('button', { name: 'Use the downloaded plan' }).click();
      assert.equal((await shown(page)).profile.name, 'From the file');
      assert.equal((await storedPlan(page)).profile.name, 'From the file');
    },
  },
  {
    name: 'a page that carries an older version of the stored plan opens the stored one without asking',
    async run({ context, url }) {
      const mine = userPlan();
      await store(context, url, { [planKey]: JSON.stringify(mine) });
      const page = await open(context, url, { embedded: { ...mine, updatedAt: mine.updatedAt - 1000, profile: { ...mine.profile, name: 'Old me' } } });
      assert.equal(await dialog(page, 'This file came with a plan').count(), 0);
      assert.equal((await shown(page)).profile.name, 'Sam Rivera');
    },
  },
  {
    name: 'the choice between two plans is a bottom sheet on a phone that keeps the focus until answered',
    async run({ context, url }) {
      await store(context, url, { [planKey]: JSON.stringify(userPlan()) });
      const page = await open(context, url);
      await page.setViewportSize({ width: 390, height: 844 });
      await page.evaluate(() => window.__LUMARO_STORE__.startFresh());
      const asked = dialog(page, 'You already have a saved plan');
      await asked.waitFor();
      await page.evaluate(() => Promise.all(document.getAnimations().map((animation) => animation.finished)));
      const box = await asked.boundingBox();
      assert.deepEqual([box.x, box.width, Math.round(box.y + box.height)], [0, 390, 844], 'along the bottom edge, full width');
      await assertNoSeriousFindings(page, 'the choice on a phone');

      const focused = () => page.evaluate(() => document.activeElement?.textContent);
      assert.equal(await focused(), 'Go back to my saved plan');
      // Escape does not answer it, and Tab goes round inside it.
      await page.keyboard.press('Escape');
      await asked.waitFor();
      const seen = new Set();
      for (let i = 0; i < 6; i += 1) {
        await page.keyboard.press('Tab');
        assert.ok(await asked.evaluate((el) => el.contains(document.activeElement)), 'the focus stays in the question');
        seen.add(await focused());
      }
      assert.ok(seen.has('Start a new plan') && seen.has('Go back to my saved plan'));
    },
  },
];
