// The goal page in Chromium: reading a goal and "Why this score", checking in
// from it, its settings and end date, a Me Action, setting it aside and back,
// removing it with everything that hangs on it, the keyboard alone, and an
// accessibility scan at both widths in both themes.
import assert from 'node:assert/strict';
import { assertAccessible, checkInsOf, homePlan, openHome } from './home-plan.mjs';

const desk = { width: 1280, height: 860 };
const phone = { width: 390, height: 844 };

const state = (page, pick) => page.evaluate(`(${pick})(window.__LUMARO_STORE__.getState().data)`);
const goalOf = (page, id) => state(page, `(data) => data.goals.find((g) => g.id === ${JSON.stringify(id)}) ?? null`);

/** Opens Home on the plan, then the goal's page by its address. */
async function openGoal(context, url, goalId, { plan = homePlan(), size = desk } = {}) {
  const page = await openHome(context, url, { plan, ...size });
  await page.evaluate((hash) => (location.hash = hash), `#goal.${goalId}`);
  await page.locator('.goal-page').waitFor();
  return page;
}

/** The home plan with a journal entry and a second Me Action on the walking goal. */
function walkPlan() {
  const plan = homePlan();
  plan.journal = [{ id: 'j-1', date: '2026-12-15', text: 'A good walk in the rain', goalId: 'g-walk', mood: 4, createdAt: 1765800000000 }];
  plan.goals[0].area = 'My Body';
  return plan;
}

async function setTheme(page, theme) {
  await page.evaluate((chosen) => window.__LUMARO_STORE__.setSettings({ theme: chosen }), theme);
  await page.waitForFunction((chosen) => document.documentElement.dataset.theme === chosen, theme);
}

export const tests = [
  {
    name: 'goal: the desk page reads the goal, and "Why this score" says what made it',
    async run({ context, url }) {
      const page = await openGoal(context, url, 'g-walk', { plan: walkPlan() });
      assert.equal(await page.getByRole('heading', { level: 1 }).textContent(), 'Walk more');
      const where = page.getByRole('navigation', { name: 'Where this goal lives' });
      await where.getByRole('button', { name: 'Healthy Me' }).waitFor();
      await where.getByText('My Body').waitFor();
      await where.getByText('1 of 3').waitFor();
      // 7,000 steps on the one day checked in last week: the daily target met.
      const pace = page.getByRole('region', { name: 'Am I on pace?' });
      await pace.getByText('100%').first().waitFor();
      await page.getByRole('region', { name: 'Progress' }).getByRole('img', { name: /^Steps I walked for each of the last 12 weeks/ }).waitFor();
      await page.getByRole('region', { name: 'Check-in calendar' }).getByRole('img', { name: 'Check-ins for Steps I walked over the last 8 weeks: 1 day with a check-in.' }).waitFor();
      await page.getByRole('checkbox', { name: 'Stretch: done today' }).waitFor();
      await page.getByText('Felt good').waitFor();

      const why = page.locator('details.goal-why');
      assert.equal(await why.getAttribute('open'), null, 'closed at first');
      await why.locator('summary').click();
      await why.getByText('Last week, Dec 7 to Dec 13, came to 100%. Each way to know with a check-in that week weighs the same.').waitFor();
      await why.getByText('7,000 steps a day came to 100% of my target. It weighs 100% of this goal\'s score.').waitFor();
      // Business terms add the classic words beside the everyday ones.
      await page.evaluate(() => window.__LUMARO_STORE__.setSettings({ businessTerms: true }));
      await why.getByText('Measure or KPI: actual 7,000 steps a day, 100% of target, weight 100%.').waitFor();
      assert.ok(await page.evaluate(() => performance.getEntriesByName('lumaro:goal-painted').length >= 1));
      assert.deepEqual(page.problems, []);
    },
  },
  {
    name: 'goal: checking in from the page records it and the page follows',
    async run({ context, url }) {
      const page = await openGoal(context, url, 'g-call');
      await page.locator('.goal-head').getByRole('button', { name: 'Check in' }).click();
      const dialog = page.getByRole('dialog', { name: 'Check in' });
      await dialog.getByRole('button', { name: 'I did it today' }).click();
      await dialog.getByRole('button', { name: 'Close' }).last().click();
      await dialog.waitFor({ state: 'detached' });
      assert.deepEqual((await checkInsOf(page, 'm-call')).map((c) => [c.date, c.value]), [['2026-12-09', 1], ['2026-12-16', 1]]);
      await page.getByRole('region', { name: 'Check-in calendar' }).getByRole('img', { name: /2 days with a check-in\.$/ }).waitFor();
      // A way to know has its own check-in button.
      await page.getByRole('button', { name: 'Check in: Calls I made' }).click();
      await page.getByRole('dialog', { name: 'Check in' }).waitFor();
    },
  },
  {
    name: 'goal: settings change the name, rhythm and end date; moving the date gives more time',
    async run({ context, url }) {
      const page = await openGoal(context, url, 'g-walk');
      await page.getByRole('button', { name: 'Goal settings' }).click();
      const dialog = page.getByRole('dialog', { name: 'Goal settings' });
      await dialog.getByText('Healthy Me. Started Oct 5.').waitFor();
      const name = dialog.getByRole('textbox', { name: 'Goal' });
      await name.fill('  ');
      const end = dialog.getByLabel('Evaluate over: the end date');
      await end.fill('2026-10-01');
      await dialog.getByRole('button', { name: 'Save changes' }).click();
      await dialog.getByText('Give the goal a short name.').waitFor();
      await dialog.getByText('Pick an end date after the start, Oct 5.').waitFor();
      assert.equal((await goalOf(page, 'g-walk')).name, 'Walk more', 'nothing saved');

      await name.fill('Walk every day');
      await end.fill('2026-11-30');
      await dialog.getByText('2 months in all. Ended.').waitFor();
      await end.fill('2027-04-05');
      await dialog.getByRole('group', { name: 'How often I check in' }).getByRole('button', { name: 'Once a week' }).click();
      await dialog.getByRole('group', { name: 'Other scorecards this goal also counts in' }).getByRole('button', { name: 'Money and Me' }).click();
      await dialog.getByRole('button', { name: 'Save changes' }).click();
      await dialog.waitFor({ state: 'detached' });
      await page.getByText('Goal saved').waitFor();
      const saved = await goalOf(page, 'g-walk');
      assert.deepEqual([saved.name, saved.endDate, saved.rhythm, saved.alsoIn], ['Walk every day', '2027-04-05', 'weekly', ['money']]);
      assert.equal(await page.getByRole('heading', { level: 1 }).textContent(), 'Walk every day');
      await page.getByText('Also in Money and Me').waitFor();

      await page.getByRole('button', { name: 'Move the date' }).click();
      const move = page.getByRole('dialog', { name: 'Move the date' });
      await move.getByText('Walk every day ends Apr 5 now.').waitFor();
      assert.equal(await move.getByLabel('New end date').inputValue(), '2027-05-03');
      await move.getByRole('button', { name: '8 weeks later' }).click();
      await move.getByText('Ends May 31. 166 days left. Check-ins and scores stay as they are.').waitFor();
      await move.getByLabel('New end date').fill('2026-09-01');
      await move.getByText('Pick a date after the start, Oct 5.').waitFor();
      assert.equal(await move.getByRole('button', { name: 'Move the date' }).isDisabled(), true);
      await move.getByRole('button', { name: '8 weeks later' }).click();
      await move.getByRole('button', { name: 'Move the date' }).click();
      await page.getByText('Date moved to May 31').waitFor();
      assert.equal((await goalOf(page, 'g-walk')).endDate, '2027-05-31');
    },
  },
  {
    name: 'goal: a Me Action is added with its link written out in full, then edited and removed',
    async run({ context, url }) {
      const page = await openGoal(context, url, 'g-weight');
      const section = page.getByRole('region', { name: 'Me Actions' });
      await section.getByText('Add your first Me Action').waitFor();
      await section.getByRole('button', { name: 'Add a Me Action' }).click();
      const dialog = page.getByRole('dialog', { name: 'Add a Me Action' });
      await dialog.getByRole('button', { name: 'Add Me Action' }).click();
      await dialog.getByText('Say what the step is, like "Lay out workout clothes the night before".').waitFor();
      await dialog.getByLabel('What will I do?').fill('Weigh in on Sunday');
      await dialog.getByRole('button', { name: 'A habit I repeat' }).click();
      await dialog.getByRole('button', { name: 'Every week' }).click();
      await dialog.getByLabel('Link, if it helps').fill('not a link');
      await dialog.getByRole('button', { name: 'Add Me Action' }).click();
      await dialog.getByText('That does not look like a web address. Try one like example.com/page, or leave it empty.').waitFor();
      await dialog.getByLabel('Link, if it helps').fill('www.example.com/scales');
      await dialog.getByLabel('What will I do?').press('Enter');
      await dialog.waitFor({ state: 'detached' });
      await page.getByText('Me Action added').waitFor();
      const added = await state(page, `(data) => data.actions.find((a) => a.goalId === 'g-weight')`);
      assert.deepEqual([added.text, added.kind, added.repeat, added.link], ['Weigh in on Sunday', 'habit', 'weekly', 'https://www.example.com/scales']);
      const link = section.getByRole('link', { name: 'example.com' });
      assert.equal(await link.getAttribute('href'), 'https://www.example.com/scales');
      assert.equal(await link.getAttribute('target'), '_blank');

      // Ticked for the week, then edited and removed with two presses.
      await section.getByRole('checkbox', { name: 'Weigh in on Sunday: done today' }).click();
      await section.getByText('Every week. Done today').waitFor();
      await section.getByRole('button', { name: 'Edit Weigh in on Sunday' }).click();
      const edit = page.getByRole('dialog', { name: 'Edit Me Action' });
      await edit.getByRole('button', { name: 'Remove', exact: true }).click();
      await edit.getByRole('button', { name: 'Remove this Me Action' }).click();
      await page.getByText('Me Action removed').waitFor();
      assert.equal(await state(page, `(data) => data.actions.filter((a) => a.goalId === 'g-weight').length`), 0);
    },
  },
  {
    name: 'goal: a way to know is added from the page with the measure dialog, and the page follows',
    async run({ context, url }) {
      const page = await openGoal(context, url, 'g-mood');
      await page.getByRole('button', { name: 'Add another way to know' }).click();
      const dialog = page.getByRole('dialog', { name: 'Add another way to know' });
      await dialog.getByRole('textbox', { name: "How I'll know" }).fill('How rested I feel');
      await dialog.getByRole('button', { name: 'Add to goal' }).click();
      await dialog.waitFor({ state: 'detached' });
      const measures = await state(page, `(data) => data.measures.filter((m) => m.goalId === 'g-mood').map((m) => m.label)`);
      assert.deepEqual(measures, ['How I feel', 'How rested I feel']);
      await page.getByRole('button', { name: 'Check in: How rested I feel' }).waitFor();
      await page.getByRole('region', { name: 'Progress' }).getByRole('heading', { name: 'How rested I feel' }).waitFor();
      // Its edit button opens the same dialog on it.
      await page.getByRole('button', { name: 'Edit How rested I feel' }).click();
      await page.getByRole('dialog', { name: "Edit how I'll know" }).waitFor();
    },
  },
  {
    name: 'goal: set aside in Later and made active again; a seventh active goal is refused',
    async run({ context, url }) {
      const plan = homePlan();
      const page = await openGoal(context, url, 'g-soda', { plan });
      await page.getByRole('button', { name: 'Goal settings' }).click();
      const dialog = page.getByRole('dialog', { name: 'Goal settings' });
      await dialog.getByText('Active. It counts in my score.').waitFor();
      await dialog.getByRole('button', { name: 'Move to Later' }).click();
      await dialog.getByText('In Later. It is saved, and it does not count in my score.').waitFor();
      await page.getByText('Moved to Later').waitFor();
      await dialog.getByRole('button', { name: 'Cancel' }).click();
      assert.equal((await goalOf(page, 'g-soda')).state, 'later');
      await page.getByText('This goal is in Later. It is saved, and it does not count in your score until you make it active.').waitFor();
      await page.getByText('This goal is waiting in Later').waitFor();
      await page.getByText('Make this goal active to draw its arrows.').waitFor();
      assert.equal(await page.getByText(/ of \d$/).count(), 0, 'no rank chip');

      await page.getByRole('button', { name: 'Make active' }).click();
      await page.getByText('This goal is active').waitFor();
      assert.equal((await goalOf(page, 'g-soda')).state, 'active');

      // Six other active goals in Healthy Me: "Make active" is refused and says why.
      const full = homePlan();
      for (let i = 1; i <= 4; i += 1) full.goals.push({ ...full.goals[0], id: `g-more${i}`, name: `More ${i}`, rank: 3 + i });
      full.goals[1].state = 'later';
      // The first window goes first: its saves would otherwise reach the second one's storage.
      await page.close();
      const second = await openGoal(context, url, 'g-soda', { plan: full });
      await second.getByRole('button', { name: 'Make active' }).click();
      await second.getByText('Six goals are already active in Healthy Me. Move one to Later first.', { exact: false }).waitFor();
      assert.equal((await goalOf(second, 'g-soda')).state, 'later');
    },
  },
  {
    name: 'goal: removing a goal takes its measures, check-ins and Me Actions with it',
    async run({ context, url }) {
      const page = await openGoal(context, url, 'g-walk');
      await page.getByRole('button', { name: 'Goal settings' }).click();
      const dialog = page.getByRole('dialog', { name: 'Goal settings' });
      await dialog.getByRole('button', { name: 'Remove goal' }).click();
      await dialog.getByRole('button', { name: 'Remove it with its check-ins' }).click();
      await page.getByText('Goal removed').waitFor();
      await page.waitForFunction(() => location.hash === '#scorecard.healthy');
      const left = await state(
        page,
        `(data) => ({ goal: data.goals.some((g) => g.id === 'g-walk'), measures: data.measures.filter((m) => m.goalId === 'g-walk').length,
           checkIns: data.checkIns.filter((c) => c.measureId === 'm-walk').length, actions: data.actions.filter((a) => a.goalId === 'g-walk').length })`,
      );
      assert.deepEqual(left, { goal: false, measures: 0, checkIns: 0, actions: 0 });
      // Its old address now says it is not in the plan.
      await page.evaluate(() => (location.hash = '#goal.g-walk'));
      await page.getByRole('heading', { name: 'This goal is not in your plan' }).waitFor();
      await page.getByRole('button', { name: 'Go to Lumaro' }).click();
      await page.waitForFunction(() => location.hash === '#plans');
    },
  },
  {
    name: 'goal: the page works from the keyboard alone',
    async run({ context, url }) {
      const page = await openGoal(context, url, 'g-walk');
      const tabTo = async (matches, most = 80) => {
        for (let i = 0; i < most; i += 1) {
          await page.keyboard.press('Tab');
          if (await page.evaluate(matches)) return;
        }
        throw new Error(`Tab never reached ${matches}`);
      };
      await tabTo(() => document.activeElement?.textContent === 'Goal settings');
      await page.keyboard.press('Enter');
      const dialog = page.getByRole('dialog', { name: 'Goal settings' });
      await dialog.waitFor();
      await page.keyboard.press('Escape');
      await dialog.waitFor({ state: 'detached' });
      assert.equal(await page.evaluate(() => document.activeElement?.textContent), 'Goal settings');

      await tabTo(() => document.activeElement?.tagName === 'SUMMARY');
      await page.keyboard.press('Enter');
      await page.getByText(/^Last week, Dec 7 to Dec 13/).waitFor();

      await tabTo(() => document.activeElement?.getAttribute('aria-label') === 'Stretch: done today');
      await page.keyboard.press('Space');
      await page.waitForFunction(() => document.activeElement?.getAttribute('aria-checked') === 'true');

      await tabTo(() => document.activeElement?.getAttribute('aria-label') === 'Check in: Steps I walked');
      await page.keyboard.press('Enter');
      const checkIn = page.getByRole('dialog', { name: 'Check in' });
      await checkIn.waitFor();
      // Escape is the dialog's own key: press it once the focus is inside.
      await page.waitForFunction(() => document.querySelector('[role=dialog]')?.contains(document.activeElement));
      await page.keyboard.press('Escape');
      await checkIn.waitFor({ state: 'detached' });

      await tabTo(() => document.activeElement?.getAttribute('aria-label') === 'Write a journal entry about this goal' || document.activeElement?.id && document.querySelector(`label[for="${document.activeElement.id}"]`)?.textContent === 'Write a journal entry about this goal');
      await page.keyboard.type('Walked to work');
      await page.keyboard.press('Tab');
      await page.keyboard.press('Enter');
      await page.getByText('Entry saved').waitFor();
      assert.equal(await state(page, `(data) => data.journal[0]?.text`), 'Walked to work');
    },
  },
  {
    name: 'goal: the phone page shows one part at a time',
    async run({ context, url }) {
      const page = await openGoal(context, url, 'g-walk', { size: phone });
      const parts = page.getByRole('group', { name: 'Parts of this goal' });
      await page.getByRole('region', { name: 'Progress' }).waitFor();
      assert.equal(await page.getByRole('region', { name: 'Me Actions' }).count(), 0);
      await parts.getByRole('button', { name: 'Actions' }).click();
      await page.getByRole('region', { name: 'Me Actions' }).waitFor();
      assert.equal(await page.getByRole('region', { name: 'Progress' }).count(), 0);
      await parts.getByRole('button', { name: 'Journal' }).click();
      await page.getByRole('region', { name: 'Journal' }).waitFor();
      await page.getByRole('region', { name: 'How it connects' }).waitFor();
    },
  },
  ...[
    ['desk', desk],
    ['phone', phone],
  ].flatMap(([layout, size]) =>
    ['light', 'dark'].map((theme) => ({
      name: `goal: the ${layout} page and its dialogs in the ${theme} theme have no serious accessibility finding`,
      async run({ context, url }) {
        const page = await openGoal(context, url, 'g-walk', { plan: walkPlan(), size });
        await setTheme(page, theme);
        await page.locator('details.goal-why summary').click();
        await assertAccessible(page, `${layout} goal page, ${theme}`);
        await page.getByRole('button', { name: 'Goal settings' }).click();
        await assertAccessible(page, `${layout} goal settings, ${theme}`);
        await page.keyboard.press('Escape');
        if (layout === 'phone') await page.getByRole('group', { name: 'Parts of this goal' }).getByRole('button', { name: 'Actions' }).click();
        await page.getByRole('button', { name: 'Edit Stretch' }).click();
        await assertAccessible(page, `${layout} Me Action form, ${theme}`);
        await page.keyboard.press('Escape');
        await page.getByRole('button', { name: 'Move the date' }).click();
        await assertAccessible(page, `${layout} move the date, ${theme}`);
      },
    })),
  ),
];
