// The "New goal" page in Chromium: a goal made from a sentence, one from the
// library and one by hand, each with the keyboard alone, saved and found in
// the plan and on Home; the ways in; and accessibility scans at both widths
// in both themes.
import assert from 'node:assert/strict';
import { assertAccessible, emptyPlan, openHome } from './home-plan.mjs';

const state = (page) => page.evaluate(() => window.__LUMARO_STORE__.getState());

/** Presses Tab until the focused element answers to `name` (its label, or its words). */
async function tabTo(page, name, { backwards = false, limit = 120 } = {}) {
  for (let i = 0; i < limit; i += 1) {
    const here = await page.evaluate(() => {
      const el = document.activeElement;
      if (!el) return '';
      const labelled = el.getAttribute('aria-label');
      if (labelled) return labelled;
      if (el.labels && el.labels.length > 0) return el.labels[0].textContent.trim();
      return (el.textContent ?? '').trim();
    });
    if (typeof name === 'string' ? here === name : name.test(here)) return;
    await page.keyboard.press(backwards ? 'Shift+Tab' : 'Tab');
  }
  throw new Error(`Tab never reached ${name}`);
}

async function openNewGoal(context, url, { hash = '#newGoal', ...options } = {}) {
  const page = await openHome(context, url, options);
  await page.evaluate((to) => (window.location.hash = to), hash);
  await page.getByRole('heading', { level: 1, name: 'New goal' }).waitFor();
  return page;
}

/** The goal saved last, with its measures and Me Actions. */
async function savedGoal(page) {
  const data = (await state(page)).data;
  const goal = data.goals.at(-1);
  return {
    goal,
    measures: data.measures.filter((m) => m.goalId === goal.id),
    actions: data.actions.filter((a) => a.goalId === goal.id),
  };
}

/** The goal is saved and its page opened; Home, drawn again from the plan, names it. */
async function expectSavedAndOnHome(page, goal) {
  await page.getByTestId('toasts').getByText('Goal saved').waitFor();
  assert.deepEqual((await state(page)).route, { name: 'goal', id: goal.id });
  assert.equal(goal.state, 'active');
  await page.evaluate(() => window.__LUMARO_STORE__.navigate('home'));
  await page.getByRole('region', { name: 'Focus on Me' }).getByText(goal.name).first().waitFor();
}

export const tests = [
  {
    name: 'new goal: a sentence drafts a whole card, the SMART letters follow a change, and the goal is saved (keyboard only)',
    async run({ context, url }) {
      const page = await openNewGoal(context, url, { hash: '#newGoal.healthy', plan: emptyPlan() });
      await page.getByLabel('Say it in a sentence').focus();
      // Drafting a blank sentence says what to do first.
      await page.keyboard.press('Enter');
      await page.getByText('Type what you want to do first, like "I want to walk more".').waitFor();
      await page.keyboard.type('Walk 10,000 steps a day');
      assert.equal(await page.getByText('Type what you want to do first').count(), 0);
      await page.keyboard.press('Enter');
      await page.getByText('Ovrin drafted this card from your sentence.', { exact: false }).waitFor();

      const card = page.getByRole('region', { name: 'The goal card' });
      const name = card.getByRole('textbox', { name: /^Goal/ });
      assert.notEqual(await name.inputValue(), '');
      const smart = page.getByRole('region', { name: 'Is it SMART?' });
      const before = await smart.locator('.smart__score').textContent();
      assert.match(before, /^[0-5] of 5$/);

      // A why of three words lights up Relevant.
      await tabTo(page, 'My why');
      await page.keyboard.type('To keep up with my kids');
      const after = await smart.locator('.smart__score').textContent();
      assert.equal(Number(after[0]), Number(before[0]) + 1, `${before} then ${after}`);
      await smart.getByText('Your why: To keep up with my kids').waitFor();

      await tabTo(page, 'Save goal');
      await page.keyboard.press('Enter');
      const { goal, measures, actions } = await savedGoal(page);
      assert.equal(goal.scorecardId, 'healthy');
      assert.equal(goal.why, 'To keep up with my kids');
      assert.ok(measures.some((m) => m.unit === 'steps' && m.target === 10000 && m.period === 'day'), JSON.stringify(measures));
      assert.equal(actions.length, 1, 'the first step is the first Me Action');
      await expectSavedAndOnHome(page, goal);
      assert.deepEqual(page.problems, []);
    },
  },
  {
    name: 'new goal: a goal from the library, found by a search, is saved with its library id (keyboard only)',
    async run({ context, url }) {
      const page = await openNewGoal(context, url, { plan: emptyPlan() });
      await page.getByRole('button', { name: 'Pick from the library' }).focus();
      await page.keyboard.press('Enter');
      const dialog = page.getByRole('dialog', { name: 'Pick from the library' });
      await dialog.getByText('56 ready-made goals.', { exact: false }).waitFor();
      await tabTo(page, 'Search the library');
      // Nothing in Healthy Me is about a debt: the search offers Money and Me.
      await page.keyboard.type('debt');
      await dialog.getByText('No match in Healthy Me').waitFor();
      await tabTo(page, /^Money and Me: \d+$/);
      await page.keyboard.press('Enter');
      await page.keyboard.press('Shift+Tab');
      await tabTo(page, 'Search the library', { backwards: true });
      await page.keyboard.press('Control+A');
      await page.keyboard.type('sugary');
      await dialog.getByText('No match in Money and Me').waitFor();
      await tabTo(page, /^Healthy Me: \d+$/);
      await page.keyboard.press('Enter');
      await tabTo(page, /^Fewer sugary drinks/);
      await page.keyboard.press('Enter');
      await dialog.waitFor({ state: 'detached' });
      await page.getByText('Filled in from the library.', { exact: false }).waitFor();
      assert.equal(await page.getByRole('textbox', { name: /^Goal/ }).inputValue(), 'Fewer sugary drinks');

      await tabTo(page, 'Save goal');
      await page.keyboard.press('Enter');
      const { goal, measures } = await savedGoal(page);
      assert.equal(goal.libraryId, 'h-fewer-sugary-drinks');
      assert.equal(measures[0].kind, 'stayUnder');
      await expectSavedAndOnHome(page, goal);
    },
  },
  {
    name: 'new goal: a goal filled in by hand says what is missing, then saves (keyboard only)',
    async run({ context, url }) {
      const page = await openNewGoal(context, url, { hash: '#newGoal.better', plan: emptyPlan() });
      await page.getByRole('button', { name: 'Save goal' }).focus();
      await page.keyboard.press('Enter');
      await page.getByText('3 things above still need filling in.').waitFor();
      // The first field with a problem takes the focus.
      await page.waitForFunction(() => document.activeElement?.getAttribute('aria-invalid') === 'true');
      assert.equal(await page.evaluate(() => document.activeElement.labels[0].textContent.trim()), 'Goal needed');
      await page.keyboard.type('Practice the piano');
      await page.getByText('2 things above still need filling in.').waitFor();

      await tabTo(page, 'How I\'ll know');
      await page.keyboard.type('Days I practiced');
      await tabTo(page, 'My target, a number');
      await page.keyboard.type('8');
      // A week has seven days.
      await page.getByText('A week has seven days. Pick 7 or fewer.').waitFor();
      await page.keyboard.press('Backspace');
      await page.keyboard.type('4');
      await page.getByText('Reads as', { exact: false }).waitFor();
      await page.getByText('4 days per week').first().waitFor();
      await tabTo(page, 'First Me Action');
      await page.keyboard.type('Put the piano book on the stand');
      await tabTo(page, '1 month');
      await page.keyboard.press('Enter');

      await tabTo(page, 'Save goal');
      await page.keyboard.press('Enter');
      const { goal, measures, actions } = await savedGoal(page);
      assert.equal(goal.name, 'Practice the piano');
      assert.equal(goal.scorecardId, 'better');
      assert.equal(goal.area, 'Learn');
      assert.deepEqual(measures.map((m) => [m.label, m.target, m.unit, m.period]), [['Days I practiced', 4, 'days', 'week']]);
      assert.deepEqual(actions.map((a) => a.text), ['Put the piano book on the stand']);
      assert.equal(goal.endDate, '2027-01-13');
      await expectSavedAndOnHome(page, goal);
    },
  },
  {
    name: 'new goal: opened from the plans page and the check-in dialog, Cancel leads back',
    async run({ context, url }) {
      const phone = await openHome(context, url, { width: 390, height: 844 });
      await phone.evaluate(() => window.__LUMARO_STORE__.navigate('plans'));
      await phone.getByRole('button', { name: 'Add a goal in Me and People' }).click();
      await phone.getByRole('heading', { level: 1, name: 'New goal' }).waitFor();
      // The card starts in the scorecard it was opened for.
      assert.equal(await phone.getByRole('button', { name: 'Family', pressed: true }).count(), 1);
      await phone.getByRole('button', { name: 'Cancel' }).click();
      assert.deepEqual((await state(phone)).route, { name: 'scorecard', id: 'people' });
      // Closed first: a window still open may write its plan over the one stored for the next (saving waits
      // for idle time), and the next window would then follow it.
      await phone.close();

      const desk = await openHome(context, url, { plan: emptyPlan() });
      await desk.evaluate(() => window.__LUMARO_STORE__.openCheckIn());
      await desk.getByRole('dialog', { name: 'Check in' }).getByRole('button', { name: 'Add a goal' }).click();
      await desk.getByRole('heading', { level: 1, name: 'New goal' }).waitFor();
      await desk.getByRole('button', { name: 'Lumaro' }).first().waitFor();
      assert.equal(await desk.getByRole('button', { name: 'My Body', pressed: true }).count(), 1);
      await desk.getByRole('button', { name: 'Cancel' }).click();
      assert.deepEqual((await state(desk)).route, { name: 'plans' });
    },
  },
  ...[
    { width: 1280, height: 860 },
    { width: 390, height: 844 },
  ].flatMap((size) =>
    ['light', 'dark'].map((theme) => ({
      name: `new goal: the page, its errors and the library dialog pass an accessibility scan at ${size.width} px, ${theme}`,
      async run({ context, url }) {
        const page = await openNewGoal(context, url, size);
        await page.emulateMedia({ colorScheme: theme });
        await page.getByRole('button', { name: 'Save goal' }).click();
        await page.getByText('3 things above still need filling in.').waitFor();
        await assertAccessible(page, `errors at ${size.width} px, ${theme}`);
        await page.getByRole('button', { name: 'Walk 10,000 steps a day' }).click();
        await page.getByRole('button', { name: 'Draft it' }).click();
        await page.getByText('Ovrin drafted this card', { exact: false }).waitFor();
        await assertAccessible(page, `a drafted card at ${size.width} px, ${theme}`);
        await page.getByRole('button', { name: 'Add another way to know' }).click();
        await assertAccessible(page, `an open measure form at ${size.width} px, ${theme}`);
        await page.getByRole('button', { name: 'Pick from the library' }).click();
        await page.getByRole('dialog', { name: 'Pick from the library' }).getByLabel('Search the library').fill('zebra');
        await page.getByText('Try a shorter word', { exact: false }).waitFor();
        await assertAccessible(page, `the library dialog at ${size.width} px, ${theme}`);
        assert.deepEqual(page.problems, []);
      },
    })),
  ),
];
