// Shared by the Home and check-in page tests: a small plan with one measure
// of every kind (today is Wednesday 2026-12-16), opening the page on it, and
// an accessibility scan.
import assert from 'node:assert/strict';
import { readFile } from 'node:fs/promises';

export const today = '2026-12-16';
export const planKey = 'lumaro.plan.v1';
const now = 1765800000000;
const axeSource = await readFile(new URL('../node_modules/axe-core/axe.min.js', import.meta.url), 'utf8');

const goal = (id, scorecardId, name, more = {}) => ({
  id, scorecardId, alsoIn: [], area: '', name, want: '', why: '', startDate: '2026-10-05', endDate: '2027-03-01',
  rhythm: 'weekly', rank: 1, state: 'active', createdAt: now, ...more,
});
const measure = (id, goalId, kind, label, unit, target, more = {}) => ({
  id, goalId, kind, role: 'do', label, unit, period: 'week', target, ...more,
});
const checkIn = (id, measureId, date, value) => ({ id, measureId, date, value, at: now });

export function homePlan() {
  return {
    schema: 1,
    updatedAt: now,
    profile: { name: 'Sam', mission: 'Live well with the people I love', vision: '', onboardingDone: true, scorecardsSetUp: [], createdAt: now },
    settings: { businessTerms: false, theme: 'system', macCardDismissed: false },
    goals: [
      goal('g-walk', 'healthy', 'Walk more', { rhythm: 'daily', why: 'To keep up with my kids' }),
      goal('g-soda', 'healthy', 'Fewer sodas', { rank: 2 }),
      goal('g-weight', 'healthy', 'Lose weight', { rank: 3 }),
      goal('g-call', 'people', 'Call family', { rhythm: 'twiceWeekly' }),
      goal('g-pass', 'money', 'Pass the exam', { endDate: '2027-01-15' }),
      goal('g-mood', 'better', 'Feel calmer'),
    ],
    measures: [
      measure('m-walk', 'g-walk', 'howMuch', 'Steps I walked', 'steps', 7000, { period: 'day' }),
      measure('m-soda', 'g-soda', 'stayUnder', 'Sodas', 'sodas', 3),
      measure('m-weight', 'g-weight', 'moveNumber', 'My weight', 'kg', 80, { start: 90 }),
      measure('m-call', 'g-call', 'howOften', 'Calls I made', 'calls', 2),
      measure('m-pass', 'g-pass', 'doneOrNot', 'Passed the exam', '', 1),
      measure('m-mood', 'g-mood', 'howItFeels', 'How I feel', '', 80),
    ],
    checkIns: [
      checkIn('c1', 'm-walk', '2026-12-08', 7000),
      checkIn('c2', 'm-call', '2026-12-09', 1),
      checkIn('c3', 'm-weight', '2026-12-01', 86),
      checkIn('c4', 'm-mood', '2026-12-09', 60),
    ],
    actions: [
      { id: 'a-1', goalId: 'g-walk', text: 'Stretch', kind: 'habit', repeat: 'daily', doneDates: [], done: false, order: 1, createdAt: now },
    ],
    meDos: [
      { id: 'd-1', item: 'Renew my gym card', due: '2026-12-15', priority: 5, scorecards: ['healthy'], done: false, createdAt: now },
    ],
    journal: [], lists: [], motivation: [], proposals: [], points: [],
    reflection: {}, goalLines: {}, assessment: {}, style: {}, personality: {}, reviewsDone: [], isSample: false,
  };
}

export function emptyPlan() {
  return { ...homePlan(), profile: { ...homePlan().profile, name: '', mission: '' }, goals: [], measures: [], checkIns: [], actions: [], meDos: [] };
}

/** Opens Home on `plan` (kept as the user's plan), at the given window size, with the store exposed. */
export async function openHome(context, url, { plan = homePlan(), width = 1280, height = 860 } = {}) {
  // Stored from a page of the origin where the app does not start.
  const setup = await context.newPage();
  await setup.goto(new URL('manifest.webmanifest', url).href);
  await setup.evaluate(([key, text]) => {
    localStorage.clear();
    localStorage.setItem(key, text);
  }, [planKey, JSON.stringify(plan)]);
  await setup.close();

  const page = await context.newPage();
  const problems = [];
  page.on('pageerror', (error) => problems.push(error.message));
  await page.setViewportSize({ width, height });
  await page.addInitScript((day) => (window.__LUMARO__ = { today: day, expose: true }), today);
  await page.goto(url);
  await page.getByRole('heading', { level: 1 }).first().waitFor();
  page.problems = problems;
  return page;
}

export const checkInsOf = (page, measureId) =>
  page.evaluate((id) => window.__LUMARO_STORE__.getState().data.checkIns.filter((c) => c.measureId === id), measureId);

/** Fails on any serious or critical finding of axe-core on the page as it stands. */
export async function assertAccessible(page, where) {
  // Evaluated rather than added as a script tag, which the page's policy refuses.
  if (!(await page.evaluate(() => 'axe' in window))) await page.evaluate(axeSource);
  // Colours are read once the opening animations have ended (a dialog fades in).
  await page.evaluate(() => Promise.all(document.getAnimations().map((animation) => animation.finished)));
  const found = await page.evaluate(async () => {
    const result = await window.axe.run(document, { resultTypes: ['violations'] });
    return result.violations
      .filter((v) => v.impact === 'serious' || v.impact === 'critical')
      .map((v) => `${v.id}: ${v.help} (${v.nodes.map((n) => n.target.join(' ')).slice(0, 3).join(', ')})`);
  });
  assert.deepEqual(found, [], `${where}: ${found.join('; ')}`);
}
