// Ovrin in Chromium: a goal that slips gets a course correction once the
// quiet time after the check-in has passed, approving one of its options
// changes the plan, a dismissed one does not come back, the weekly review
// walks its four steps from the keyboard alone, and the approvals page, the
// review and the goal page's route section scan clean at both widths in both
// themes.
import assert from 'node:assert/strict';
import { assertAccessible, homePlan, openHome } from './home-plan.mjs';

const desk = { width: 1280, height: 860 };
const phone = { width: 390, height: 844 };
const start = new Date('2026-12-16T09:00:00');

const state = (page, pick) => page.evaluate(`(${pick})(window.__LUMARO_STORE__.getState().data)`);
const courseFor = (page, goalId) =>
  state(page, `(data) => data.proposals.filter((p) => p.kind === 'courseCorrection' && p.goalId === ${JSON.stringify(goalId)}).map((p) => p.state)`);

/**
 * Opens the app on the plan with the page's clock in the test's hands: time
 * runs until the app has started and the engine has had its first run, then
 * stands still until the test moves it.
 */
async function openStill(context, url, plan, size = desk) {
  await context.clock.install({ time: start });
  const page = await openHome(context, url, { plan, ...size });
  await page.clock.pauseAt(new Date(start.getTime() + 60_000));
  await page.clock.runFor(1000);
  return page;
}

/** A check-in on last Wednesday, as the store takes it from the dialog. */
const checkInLastWeek = (page, measureId, value) =>
  page.evaluate(([id, amount]) => window.__LUMARO_STORE__.checkIn(id, amount, '2026-12-09'), [measureId, value]);

async function setTheme(page, theme) {
  await page.evaluate((chosen) => window.__LUMARO_STORE__.setSettings({ theme: chosen }), theme);
  await page.waitForFunction((chosen) => document.documentElement.dataset.theme === chosen, theme);
}

/** Presses Tab until the focused control's name is `name`, as a person would. */
async function tabTo(page, name) {
  for (let i = 0; i < 80; i += 1) {
    await page.keyboard.press('Tab');
    const focused = await page.evaluate(() => {
      const el = document.activeElement;
      return el ? (el.getAttribute('aria-label') ?? el.textContent ?? '').trim() : '';
    });
    if (focused === name) return;
  }
  throw new Error(`Tab never reached "${name}".`);
}

const go = (page, hash) => page.evaluate((to) => (location.hash = to), hash);

export const tests = [
  {
    name: 'approvals: a check-in that makes a goal slip brings a course correction within half a second',
    async run({ context, url }) {
      const page = await openStill(context, url, homePlan());
      assert.deepEqual(await courseFor(page, 'g-soda'), [], 'no check-in on the sodas yet');
      // Ten sodas last week against a limit of three.
      await checkInLastWeek(page, 'm-soda', 10);
      await page.clock.runFor(300);
      assert.deepEqual(await courseFor(page, 'g-soda'), [], 'the engine waits for the quiet time');
      await page.clock.runFor(200);
      assert.deepEqual(await courseFor(page, 'g-soda'), ['waiting']);
      await page.clock.resume();
      await go(page, '#approvals');
      await page.getByRole('heading', { name: 'Adjust the route: Fewer sodas' }).waitFor();
      assert.deepEqual(page.problems, []);
    },
  },
  {
    name: 'approvals: approving an option changes the plan, and the decision goes to the record',
    async run({ context, url }) {
      const page = await openStill(context, url, homePlan());
      await checkInLastWeek(page, 'm-soda', 10);
      await page.clock.runFor(1000);
      await page.clock.resume();
      await go(page, '#approvals');
      const card = page.getByRole('article', { name: 'Adjust the route: Fewer sodas' });
      await card.getByRole('radio', { name: /^Move the date/ }).check();
      await card.getByText('Moves the end date from Mar 1 to Mar 29.').waitFor();
      await card.getByRole('button', { name: 'Approve' }).click();
      await page.getByText('End date moved to Mar 29').waitFor();
      assert.equal(await state(page, `(data) => data.goals.find((g) => g.id === 'g-soda').endDate`), '2027-03-29');
      assert.deepEqual(await courseFor(page, 'g-soda'), ['approved']);
      await page.getByRole('button', { name: /^Earlier/ }).click();
      await page.getByText('Course correction · Chose: Move the date · Today').waitFor();
      assert.deepEqual(page.problems, []);
    },
  },
  {
    name: 'approvals: a dismissed course correction does not come back with the next check-in',
    async run({ context, url }) {
      const page = await openStill(context, url, homePlan());
      await checkInLastWeek(page, 'm-soda', 10);
      await page.clock.runFor(1000);
      await page.clock.resume();
      await go(page, '#approvals');
      const card = page.getByRole('article', { name: 'Adjust the route: Fewer sodas' });
      await card.getByRole('button', { name: 'Dismiss' }).click();
      await page.getByText('Dismissed. Nothing in your plan changed.').waitFor();
      await card.waitFor({ state: 'detached' });
      // Another slip of the same goal, and the engine runs again.
      await page.clock.pauseAt(new Date(start.getTime() + 10 * 60_000));
      await checkInLastWeek(page, 'm-soda', 5);
      await page.clock.runFor(1000);
      assert.deepEqual(await courseFor(page, 'g-soda'), ['dismissed']);
      assert.equal(await page.getByRole('article', { name: 'Adjust the route: Fewer sodas' }).count(), 0);
      assert.deepEqual(page.problems, []);
    },
  },
  {
    name: 'review: the four steps from the keyboard, the vital few added as Me Dos, and finishing it',
    async run({ context, url }) {
      const page = await openStill(context, url, homePlan());
      await page.clock.resume();
      await go(page, '#review');
      await page.getByRole('heading', { level: 1, name: 'What changed this week?' }).waitFor();
      const stepTitle = page.locator('#review-step-title');
      assert.equal(await stepTitle.textContent(), 'What moved');
      await page.getByRole('region', { name: 'Summary of the week' }).waitFor();
      for (const next of ['What slipped', 'What to adjust', 'Next week']) {
        await tabTo(page, 'Continue');
        await page.keyboard.press('Enter');
        await page.waitForFunction((title) => document.activeElement?.textContent === title, next);
      }
      // Back once and on again: the heading takes the focus each time.
      await tabTo(page, 'Back');
      await page.keyboard.press('Enter');
      await page.waitForFunction(() => document.activeElement?.textContent === 'What to adjust');
      await tabTo(page, 'Continue');
      await page.keyboard.press('Enter');
      await page.waitForFunction(() => document.activeElement?.textContent === 'Next week');

      // The week's vital few, each ticked at first.
      const steps = await page.getByRole('checkbox', { name: /^Add as a Me Do: / }).count();
      assert.ok(steps >= 1 && steps <= 3, `${steps} steps`);
      const meDosBefore = await state(page, '(data) => data.meDos.length');
      await tabTo(page, steps === 1 ? 'Add 1 Me Do' : `Add ${steps} Me Dos`);
      await page.keyboard.press('Enter');
      await page.getByText(steps === 1 ? 'Added 1 Me Do' : `Added ${steps} Me Dos`).waitFor();
      assert.equal(await state(page, '(data) => data.meDos.length'), meDosBefore + steps);
      await page.getByText('All of these are in your Me Dos. They will be waiting in To Do for Me.').waitFor();
      await tabTo(page, 'Finish review');
      await page.keyboard.press('Enter');
      await page.getByText('Review done. 10 points').waitFor();
      assert.deepEqual(await state(page, '(data) => data.reviewsDone'), ['2026-12-14']);
      assert.equal(await page.evaluate(() => location.hash), '#home');
      await go(page, '#review');
      await page.getByRole('heading', { name: "This week's review is done" }).waitFor();
      assert.deepEqual(page.problems, []);
    },
  },
  {
    name: 'approvals: the approvals page, the review and the route section scan clean at both widths in both themes',
    async run({ context, url }) {
      const plan = homePlan();
      const page = await openStill(context, url, plan);
      await checkInLastWeek(page, 'm-soda', 10);
      await page.clock.runFor(1000);
      await page.clock.resume();
      for (const size of [desk, phone]) {
        await page.setViewportSize(size);
        for (const theme of ['light', 'dark']) {
          await setTheme(page, theme);
          const where = `${size.width} wide, ${theme}`;
          await go(page, '#approvals');
          await page.getByRole('article', { name: 'Adjust the route: Fewer sodas' }).waitFor();
          await assertAccessible(page, `approvals, ${where}`);
          await go(page, '#review');
          await page.locator('#review-step-title').waitFor();
          await assertAccessible(page, `review, ${where}`);
          await go(page, '#goal.g-soda');
          await page.getByTestId('adjust-the-route').waitFor();
          await assertAccessible(page, `goal, ${where}`);
        }
      }
      assert.deepEqual(page.problems, []);
    },
  },
];
