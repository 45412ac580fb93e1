// Getting Started in Chromium: from the example plan to a plan of one's
// own, the first run resumed after a reload, the hub opening a setup flow,
// and accessibility scans of the Welcome, the flow's steps and the hub at
// both widths and in both themes.
import assert from 'node:assert/strict';
import { assertNoSeriousFindings, openFrame } from './frame-helpers.mjs';
import { homePlan, planKey } from './home-plan.mjs';
import { openOn } from './reports-plans.mjs';

const stepHeading = (page, name) => page.getByRole('heading', { level: 1, name, exact: true });

/** Presses a button with the keyboard: focused, then Enter. */
async function press(page, name) {
  await page.getByRole('button', { name, exact: true }).focus();
  await page.keyboard.press('Enter');
}

/** From the example plan's Welcome to the first step of a plan of one's own. */
async function startOwnPlan(page) {
  await stepHeading(page, 'Make a plan that is yours').waitFor();
  await press(page, 'Start my own plan');
  await stepHeading(page, 'For My Eyes Only').waitFor();
}

/** Presses the element with the keyboard: focused, then Enter. */
async function pressOn(locator) {
  await locator.focus();
  await locator.page().keyboard.press('Enter');
}

const status = (page) => page.getByRole('group', { name: 'Step controls' }).getByRole('status');

export const tests = [
  {
    name: 'start: from the example plan to a first scorecard of goals and then a second, with the keyboard alone',
    async run({ context, url }) {
      const page = await openFrame(context, url);
      // The example notice's way to a plan of one's own.
      await pressOn(page.getByRole('button', { name: 'Start my own plan' }).first());
      await startOwnPlan(page);
      const name = page.getByRole('textbox', { name: 'Your name' });
      assert.equal(await name.inputValue(), '');

      // Continue asks for the name and waits there.
      await press(page, 'Continue');
      await page.getByText('Add your name to continue. It is the only thing this step needs.').waitFor();
      assert.equal(await name.evaluate((el) => el === document.activeElement), true);
      await page.keyboard.type('Robin Vale');
      // One goal line of one's own.
      await page.locator('input[data-line]').first().focus();
      await page.keyboard.type('Walk to work three days a week');
      await page.waitForFunction(
        () => Object.values(window.__LUMARO_STORE__.getState().data.goalLines ?? {}).includes('Walk to work three days a week'),
      );
      await press(page, 'Continue');
      await stepHeading(page, 'Get to know me').waitFor();
      assert.equal(await page.evaluate(() => document.activeElement?.textContent), 'Get to know me');
      await page.getByRole('group', { name: 'Step controls' }).getByRole('button', { name: 'Skip for now' }).focus();
      await page.keyboard.press('Enter');
      await stepHeading(page, 'My profile').waitFor();
      await press(page, 'Continue');

      // The suggested person is open: keep two of their goals, and the own line as a goal.
      await stepHeading(page, 'Borrow goals from example people').waitFor();
      const keeps = page.locator('.borrow-open .borrow-card__keep');
      await keeps.first().waitFor();
      await pressOn(keeps.nth(0));
      await pressOn(keeps.nth(1));
      await pressOn(page.locator('.borrow-line button').first());
      await pressOn(page.locator('.borrow-own .borrow-card__keep').first());
      await page.waitForFunction(() => document.querySelector('.start-foot [role=status]')?.textContent === '3 kept');
      await press(page, 'Continue');

      await stepHeading(page, 'Choose and rank').waitFor();
      assert.equal(await status(page).textContent(), '3 active');
      const names = page.locator('.rank-row__name');
      const [top, next] = [await names.nth(0).textContent(), await names.nth(1).textContent()];
      await pressOn(page.getByRole('button', { name: `Move down: ${top}` }));
      await page.waitForFunction((name) => document.querySelector('.rank-row__name')?.textContent === name, next);
      await press(page, 'Start my plan');

      await page.getByRole('heading', { level: 1, name: 'Hello, Robin Vale' }).waitFor();
      await page.getByText('Your plan is ready').waitFor();
      const first = await page.evaluate(() => window.__LUMARO_STORE__.getState().data);
      assert.equal(first.isSample, false);
      assert.equal(first.profile.onboardingDone, true);
      assert.deepEqual(first.profile.scorecardsSetUp, ['healthy']);
      assert.deepEqual(first.goals.map((g) => g.state), ['active', 'active', 'active']);
      assert.deepEqual(first.goals.slice(0, 2).map((g) => g.name), [next, top]);
      assert.equal(await page.locator('[data-testid="scorecard-score"]').count() > 0, true);

      // A second scorecard from the hub.
      await page.evaluate(() => window.__LUMARO_STORE__.navigate('start'));
      await stepHeading(page, 'Getting Started').waitFor();
      await press(page, 'Set up Me and People');
      await stepHeading(page, 'Get to know me').waitFor();
      await page.getByRole('group', { name: 'Step controls' }).getByRole('button', { name: 'Skip for now' }).focus();
      await page.keyboard.press('Enter');
      await stepHeading(page, 'Borrow goals from example people').waitFor();
      await keeps.first().waitFor();
      await pressOn(keeps.nth(0));
      await press(page, 'Continue');
      await stepHeading(page, 'Choose and rank').waitFor();
      await press(page, 'Finish setting up Me and People');
      await page.getByText('Me and People is set up').waitFor();
      const second = await page.evaluate(() => window.__LUMARO_STORE__.getState().data);
      assert.deepEqual(second.profile.scorecardsSetUp, ['healthy', 'people']);
      assert.equal(second.goals.filter((g) => g.scorecardId === 'people').length, 1);
      assert.deepEqual(page.problems, []);
    },
  },
  {
    name: 'start: a first run interrupted by a reload resumes at the statements, then past them once one is answered',
    async run({ context, url }) {
      const page = await openFrame(context, url, { hash: '#start' });
      await startOwnPlan(page);
      await page.getByRole('textbox', { name: 'Your name' }).fill('Robin');
      await page.waitForFunction((key) => JSON.parse(localStorage.getItem(key) ?? '{}').profile?.name === 'Robin', planKey);
      await page.reload();
      await stepHeading(page, 'Get to know me').waitFor();

      await page.evaluate(() => window.__LUMARO_STORE__.setAssessment('s-h-01', 5));
      await page.waitForFunction((key) => JSON.parse(localStorage.getItem(key) ?? '{}').assessment?.['s-h-01'] === 5, planKey);
      await page.reload();
      await stepHeading(page, 'Borrow goals from example people').waitFor();
      assert.deepEqual(page.problems, []);
    },
  },
  {
    name: 'start: the hub counts what is set up and opens a setup flow, whose first Back returns to it',
    async run({ context, url }) {
      const plan = homePlan();
      plan.profile.scorecardsSetUp = ['healthy'];
      const page = await openOn(context, url, plan, '#start');
      await stepHeading(page, 'Getting Started').waitFor();
      await page.getByText('Your plan is up and running, Sam.', { exact: false }).waitFor();
      assert.equal(await page.getByRole('img', { name: '1 of 4 scorecards set up' }).count(), 1);
      await press(page, 'Set up Me and People');
      await stepHeading(page, 'Get to know me').waitFor();
      await page.getByText('Ten quick statements about Me and People.', { exact: false }).waitFor();
      await press(page, 'Back to Getting Started');
      await stepHeading(page, 'Getting Started').waitFor();

      // The route's scorecard opens its setup flow straight away.
      await page.evaluate(() => (location.hash = '#start.money'));
      await page.getByText('Ten quick statements about Money and Me.', { exact: false }).waitFor();
      assert.deepEqual(page.problems, []);
    },
  },
  ...[
    { layout: 'desk', width: 1280, height: 860 },
    { layout: 'phone', width: 390, height: 844 },
  ].flatMap((size) =>
    ['light', 'dark'].map((theme) => ({
      name: `start: no serious accessibility findings (${size.layout}, ${theme})`,
      async run({ context, url }) {
        const where = `${size.layout}, ${theme}`;
        const page = await openFrame(context, url, { width: size.width, height: size.height, colorScheme: theme, hash: '#start' });
        await stepHeading(page, 'Make a plan that is yours').waitFor();
        await assertNoSeriousFindings(page, `the Welcome (${where})`);
        await press(page, 'Start my own plan');
        await stepHeading(page, 'For My Eyes Only').waitFor();
        await page.getByRole('textbox', { name: 'Your name' }).fill('Robin');
        for (const [heading, scan] of [
          ['For My Eyes Only', 'the first step'],
          ['Get to know me', 'the statements'],
          ['My profile', 'the profile'],
          ['Borrow goals from example people', 'the borrow step'],
        ]) {
          await stepHeading(page, heading).waitFor();
          await assertNoSeriousFindings(page, `${scan} (${where})`);
          if (heading !== 'Borrow goals from example people') await press(page, 'Continue');
        }

        const plan = homePlan();
        plan.profile.scorecardsSetUp = ['healthy'];
        await page.evaluate((p) => window.__LUMARO_STORE__.replaceAll(p), plan);
        await stepHeading(page, 'Getting Started').waitFor();
        await assertNoSeriousFindings(page, `the hub (${where})`);
      },
    })),
  ),
];
