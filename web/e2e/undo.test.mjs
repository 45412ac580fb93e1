// Undo and redo in Chromium, as a person uses them: Ctrl+Z brings back a goal
// removed from its page with everything it had, Ctrl+Shift+Z removes it again,
// and a reload finds the plan as the last of them left it; a check-in (also
// from the check-in dialog's own undo), a tick and a reorder come back the
// same way; inside a text field the keys keep undoing the typing; the toast
// that offers "Undo" passes the accessibility scan at both widths in both
// themes.
import assert from 'node:assert/strict';
import { assertAccessible, checkInsOf, homePlan, openHome, planKey, today } from './home-plan.mjs';

const state = (page, pick) => page.evaluate(`(${pick})(window.__LUMARO_STORE__.getState().data)`);

const walkLeft = (page) =>
  state(
    page,
    `(data) => ({ goal: data.goals.some((g) => g.id === 'g-walk'), measures: data.measures.filter((m) => m.goalId === 'g-walk').length,
       checkIns: data.checkIns.filter((c) => c.measureId === 'm-walk').map((c) => c.id), actions: data.actions.filter((a) => a.goalId === 'g-walk').length })`,
  );

const stored = (page) => page.evaluate((key) => JSON.parse(localStorage.getItem(key) ?? '{}'), planKey);

async function openGoal(context, url, goalId, size = {}) {
  const page = await openHome(context, url, size);
  await page.evaluate((hash) => (location.hash = hash), `#goal.${goalId}`);
  await page.locator('.goal-page').waitFor();
  return page;
}

/** Presses keys with the focus on the page itself, out of any field. */
async function pressOnPage(page, keys) {
  await page.evaluate(() => document.activeElement instanceof HTMLElement && document.activeElement.blur());
  await page.keyboard.press(keys);
}

export const tests = [
  {
    name: 'undo: a goal removed from its page comes back with Ctrl+Z, goes again with Ctrl+Shift+Z, and a reload keeps each',
    async run({ context, url }) {
      const page = await openGoal(context, url, 'g-walk');
      const whole = await walkLeft(page);
      await page.getByRole('button', { name: 'Goal settings' }).click();
      const dialog = page.getByRole('dialog', { name: 'Goal settings' });
      await dialog.getByRole('button', { name: 'Remove goal' }).click();
      await dialog.getByRole('button', { name: 'Remove it with its check-ins' }).click();
      await page.getByText('Goal removed').waitFor();
      await page.waitForFunction(() => location.hash === '#scorecard.healthy');
      assert.deepEqual(await walkLeft(page), { goal: false, measures: 0, checkIns: [], actions: 0 });

      await pressOnPage(page, 'Control+z');
      await page.getByText('Undone: removed the goal Walk more.').waitFor();
      assert.deepEqual(await walkLeft(page), whole);
      await page.locator('main').getByText('Walk more').first().waitFor();
      // Written 250 ms later like any change, so a reload finds it back.
      await page.waitForFunction((key) => JSON.parse(localStorage.getItem(key) ?? '{}').goals?.some((g) => g.id === 'g-walk'), planKey);
      await page.reload();
      await page.getByRole('heading', { level: 1 }).first().waitFor();
      assert.deepEqual(await walkLeft(page), whole);
      // The history is the page's own: a reload starts without one.
      assert.equal(await page.evaluate(() => window.__LUMARO_STORE__.undo().error), 'There is nothing to undo.');
      assert.deepEqual(page.problems, []);
    },
  },
  {
    name: 'undo: a redo with Ctrl+Shift+Z is kept after reload, and Ctrl+Y redoes too',
    async run({ context, url }) {
      const page = await openGoal(context, url, 'g-walk');
      await page.evaluate(() => window.__LUMARO_STORE__.removeGoal('g-walk'));
      await pressOnPage(page, 'Control+z');
      await page.getByText('Undone: removed the goal Walk more.').waitFor();
      await pressOnPage(page, 'Control+Shift+z');
      await page.getByText('Redone: removed the goal Walk more.').waitFor();
      assert.equal((await walkLeft(page)).goal, false);
      await pressOnPage(page, 'Control+z');
      await pressOnPage(page, 'Control+y');
      await page.waitForFunction(() => !window.__LUMARO_STORE__.getState().data.goals.some((g) => g.id === 'g-walk'));
      await page.waitForFunction((key) => !JSON.parse(localStorage.getItem(key) ?? '{}').goals?.some((g) => g.id === 'g-walk'), planKey);
      const saved = await stored(page);
      assert.ok(saved.updatedAt > homePlan().updatedAt, 'stamped anew, so other windows take it as the newest');
      await page.reload();
      await page.getByRole('heading', { level: 1 }).first().waitFor();
      assert.equal((await walkLeft(page)).goal, false);
      // Nothing left to redo says so, where every confirmation is said.
      await pressOnPage(page, 'Control+Shift+z');
      await page.getByText('There is nothing to redo.').waitFor();
    },
  },
  {
    name: "undo: a check-in comes back off with Ctrl+Z and the check-in dialog's own undo, which agree",
    async run({ context, url }) {
      const page = await openGoal(context, url, 'g-call');
      await page.locator('.goal-head').getByRole('button', { name: 'Check in' }).click();
      const dialog = page.getByRole('dialog', { name: 'Check in' });
      await dialog.getByRole('button', { name: 'I did it today' }).click();
      const row = dialog.locator('[data-measure="m-call"]');
      await row.getByRole('button', { name: 'Undo the check-in for Calls I made' }).waitFor();
      assert.equal((await checkInsOf(page, 'm-call')).length, 2);

      // The focus is on the dialog's undo button, out of any field.
      await page.keyboard.press('Control+z');
      await page.getByText('Undone: checked in Calls I made.').waitFor();
      assert.equal((await checkInsOf(page, 'm-call')).length, 1);
      await dialog.getByRole('button', { name: 'I did it today' }).waitFor();

      await page.keyboard.press('Control+Shift+z');
      await row.getByRole('button', { name: 'Undo the check-in for Calls I made' }).waitFor();
      assert.deepEqual((await checkInsOf(page, 'm-call')).map((c) => c.date), ['2026-12-09', today]);

      // The dialog's undo is the same step: Ctrl+Shift+Z makes it again.
      await row.getByRole('button', { name: 'Undo the check-in for Calls I made' }).click();
      await dialog.getByRole('button', { name: 'I did it today' }).waitFor();
      assert.equal((await checkInsOf(page, 'm-call')).length, 1);
      await page.keyboard.press('Control+Shift+z');
      await row.getByRole('button', { name: 'Undo the check-in for Calls I made' }).waitFor();
      assert.equal((await checkInsOf(page, 'm-call')).length, 2);
    },
  },
  {
    name: 'undo: a tick and a reorder come back with Ctrl+Z, and a state change with the toast\'s Undo',
    async run({ context, url }) {
      const page = await openGoal(context, url, 'g-walk');
      const tick = page.getByRole('checkbox', { name: 'Stretch: done today' });
      await tick.click();
      await page.waitForFunction((day) => window.__LUMARO_STORE__.getState().data.actions[0].doneDates.includes(day), today);
      await page.keyboard.press('Control+z');
      await page.getByText('Undone: ticked the Me Action Stretch.').waitFor();
      assert.deepEqual(await state(page, '(data) => data.actions[0].doneDates'), []);
      assert.equal(await tick.isChecked(), false);

      const order = `(data) => data.goals.filter((g) => g.scorecardId === 'healthy').sort((a, b) => a.rank - b.rank).map((g) => g.id)`;
      const ranked = await state(page, order);
      await page.evaluate(() => window.__LUMARO_STORE__.reorderGoals('healthy', ['g-weight', 'g-walk', 'g-soda']));
      assert.notDeepEqual(await state(page, order), ranked);
      await pressOnPage(page, 'Control+z');
      await page.getByText('Undone: reordered your goals.').waitFor();
      assert.deepEqual(await state(page, order), ranked);

      await page.getByRole('button', { name: 'Goal settings' }).click();
      const dialog = page.getByRole('dialog', { name: 'Goal settings' });
      await dialog.getByRole('button', { name: 'Move to Later' }).click();
      await page.waitForFunction(() => window.__LUMARO_STORE__.getState().data.goals[0].state === 'later');
      await page.locator('.toast').filter({ hasText: 'Moved to Later' }).getByRole('button', { name: 'Undo' }).click();
      await page.getByText('Undone: moved the goal Walk more.').waitFor();
      assert.equal(await state(page, '(data) => data.goals[0].state'), 'active');
    },
  },
  {
    name: 'undo: inside a text field the keys undo the typing, not the plan',
    async run({ context, url }) {
      const page = await openGoal(context, url, 'g-walk');
      await page.evaluate(() => window.__LUMARO_STORE__.addJournal({ text: 'Kept' }));
      await page.getByRole('button', { name: 'Goal settings' }).click();
      const dialog = page.getByRole('dialog', { name: 'Goal settings' });
      const name = dialog.getByRole('textbox').first();
      await name.click();
      await page.keyboard.press('Control+z');
      await page.waitForTimeout(100);
      assert.equal(await state(page, "(data) => data.journal.some((j) => j.text === 'Kept')"), true);
    },
  },
  {
    name: 'undo: the toast that offers Undo passes the accessibility scan at both widths in both themes',
    async run({ context, url }) {
      for (const size of [{ width: 1280, height: 860 }, { width: 390, height: 844 }]) {
        const page = await openHome(context, url, size);
        for (const theme of ['light', 'dark']) {
          await page.evaluate((chosen) => window.__LUMARO_STORE__.setSettings({ theme: chosen }), theme);
          await page.waitForFunction((chosen) => document.documentElement.dataset.theme === chosen, theme);
          // Kept on screen through a scan that may outlast its few seconds on a busy machine.
          await page.evaluate(() => {
            const timer = window.setTimeout;
            window.setTimeout = () => 0;
            try {
              window.__LUMARO_STORE__.toast('Goal removed', 'good', { undo: true });
            } finally {
              window.setTimeout = timer;
            }
          });
          const button = page.locator('.toast').getByRole('button', { name: 'Undo' }).last();
          await button.waitFor();
          // Reached from the keyboard too.
          await button.focus();
          assert.equal(await page.evaluate(() => document.activeElement?.textContent), 'Undo');
          await page.evaluate(() => Promise.all(document.getAnimations().map((animation) => animation.finished)));
          await assertAccessible(page, `the Undo toast at ${size.width} px, ${theme}`);
          await page.evaluate(() => window.__LUMARO_STORE__.getState().toasts.forEach((t) => window.__LUMARO_STORE__.dismissToast(t.id)));
        }
        await page.close();
      }
    },
  },
];
