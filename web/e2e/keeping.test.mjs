// Keeping the plan in real local storage: the first start, unreadable plans,
// the write after changes, a full storage and reloading.
import assert from 'node:assert/strict';
import { readFile } from 'node:fs/promises';
import { change, hide, open, planKey, setAsideKey, storage, store, storedPlan, userPlan, writes } from './keeping-helpers.mjs';

const notice = (page, text) => page.locator('[data-notice]').filter({ hasText: text });

export const tests = [
  {
    name: 'a first start shows the example plan and writes nothing',
    async run({ context, url }) {
      const page = await open(context, url);
      await notice(page, 'This is an example plan.').waitFor();
      assert.equal((await page.evaluate(() => window.__LUMARO_STORE__.getState().data)).isSample, true);
      await change(page, { name: 'Not mine' });
      await hide(page);
      assert.deepEqual(await storage(page), {});
      assert.deepEqual(page.problems, []);

      await page.getByRole('button', { name: 'Start my own plan' }).click();
      await notice(page, 'This is an example plan.').waitFor({ state: 'detached' });
    },
  },
  ...[
    ['text that is not JSON', '{"schema": 1, "profile": '],
    ['a plan of another version', JSON.stringify({ ...userPlan(), schema: 2 })],
  ].map(([what, text]) => ({
    name: `${what} is set aside and can be saved as a file`,
    async run({ context, url }) {
      await store(context, url, { [planKey]: text });
      const page = await open(context, url);
      await notice(page, 'A plan in this browser could not be opened by this version of Lumaro.').waitFor();
      await notice(page, 'This is an example plan.').waitFor();
      assert.deepEqual(await storage(page), { [setAsideKey]: text });

      const [download] = await Promise.all([
        page.waitForEvent('download'),
        page.getByRole('button', { name: 'Save it as a file' }).click(),
      ]);
      assert.equal(download.suggestedFilename(), 'lumaro-set-aside.json');
      assert.equal(await readFile(await download.path(), 'utf8'), text);
      await page.getByTestId('toasts').filter({ hasText: 'Saved as a file' }).waitFor();
    },
  })),
  {
    name: 'a change is written once, 250 ms after the last change',
    async run({ context, url }) {
      await store(context, url, { [planKey]: JSON.stringify(userPlan()) });
      const start = Date.now();
      const page = await open(context, url, { clock: start });
      await page.clock.pauseAt(start + 60_000);
      // What the plan proposes about itself 400 ms after start-up is a change of its own, written
      // like any other: let that write (if the day raised anything) finish before the changes below.
      for (let ms = 0; ms < 500 && (await writes(page)).length === 0; ms += 10) await page.clock.runFor(10);
      await page.evaluate(() => (window.__writes = []));

      await change(page, { name: 'Sam' });
      await page.clock.runFor(200);
      await change(page, { name: 'Sam R.' });
      await page.clock.runFor(249);
      assert.deepEqual(await writes(page), [], 'nothing before 250 ms of quiet');
      // The write starts now; its text is made in idle time, which the browser gives within half a second.
      for (let ms = 0; ms < 500 && (await writes(page)).length === 0; ms += 10) await page.clock.runFor(10);
      assert.deepEqual(await writes(page), [planKey]);
      assert.equal((await storedPlan(page)).profile.name, 'Sam R.');
      await page.clock.runFor(1000);
      assert.deepEqual(await writes(page), [planKey], 'written once');
    },
  },
  {
    name: 'a change survives a reload',
    async run({ context, url }) {
      await store(context, url, { [planKey]: JSON.stringify(userPlan()) });
      const page = await open(context, url);
      await change(page, { mission: 'Keep what matters.' });
      // Reloading hides the page, which writes the plan at once.
      await page.reload();
      await page.getByTestId('plan-score').waitFor();
      const plan = await page.evaluate(() => window.__LUMARO_STORE__.getState().data);
      assert.equal(plan.profile.mission, 'Keep what matters.');
      assert.equal(plan.profile.name, 'Sam Rivera');
      assert.equal(await page.locator('[data-notice]').count(), 0);
    },
  },
  {
    name: 'a failing write shows the notice, keeps the plan and clears with the next write',
    async run({ context, url }) {
      await store(context, url, { [planKey]: JSON.stringify(userPlan()) });
      const page = await open(context, url);
      const filled = await page.evaluate(() => {
        // Fill the origin's quota with ever smaller pieces until not one character fits.
        let n = 0;
        for (let size = 1 << 20; size >= 1; size = Math.floor(size / 2)) {
          const piece = 'x'.repeat(size);
          for (;;) {
            try {
              localStorage.setItem(`filler.${n++}`, piece);
            } catch {
              break;
            }
          }
        }
        return n;
      });
      assert.ok(filled > 1);

      await change(page, { name: 'Sam Rivera, who writes a lot' });
      const alert = page.getByRole('alert').filter({ hasText: 'This browser would not keep your plan.' });
      await alert.waitFor();
      assert.equal((await storedPlan(page)).profile.name, 'Sam Rivera');
      const [download] = await Promise.all([
        page.waitForEvent('download'),
        alert.getByRole('button', { name: 'Export everything (JSON)' }).click(),
      ]);
      assert.equal(download.suggestedFilename(), 'lumaro-plan.json');
      assert.equal(JSON.parse(await readFile(await download.path(), 'utf8')).profile.name, 'Sam Rivera, who writes a lot');

      await page.evaluate(() => localStorage.removeItem('filler.0'));
      await change(page, { mission: 'Room again' });
      await alert.waitFor({ state: 'detached' });
      const plan = await storedPlan(page);
      assert.equal(plan.profile.name, 'Sam Rivera, who writes a lot');
      assert.equal(plan.profile.mission, 'Room again');
    },
  },
];
