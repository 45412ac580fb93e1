// A small plan with one measure of every kind, for the tests of Home and the
// check-in dialog. Today is Wednesday 2026-12-16.
import type { Plan } from '../core/protocol';

export const testToday = '2026-12-16';
const now = 1765800000000;

const goal = (id: string, scorecardId: string, name: string, more: Record<string, unknown> = {}) => ({
  id, scorecardId, alsoIn: [], area: '', name, want: '', why: '', startDate: '2026-10-05', endDate: '2027-03-01',
  rhythm: 'weekly', rank: 1, state: 'active', createdAt: now, ...more,
});
const measure = (id: string, goalId: string, kind: string, label: string, unit: string, target: number, more: Record<string, unknown> = {}) => ({
  id, goalId, kind, role: 'do', label, unit, period: 'week', target, ...more,
});
const checkIn = (id: string, measureId: string, date: string, value: number) => ({ id, measureId, date, value, at: now });

export function testPlan(): Plan {
  return {
    schema: 1,
    updatedAt: now,
    profile: { name: 'Sam', mission: '', vision: '', onboardingDone: true, scorecardsSetUp: [], createdAt: now },
    settings: { businessTerms: false, theme: 'system', macCardDismissed: false },
    goals: [
      goal('g-walk', 'healthy', 'Walk more', { rhythm: 'daily', why: 'To keep up with my kids' }),
      goal('g-soda', 'healthy', 'Fewer sodas', { rank: 2 }),
      goal('g-weight', 'healthy', 'Lose weight', { rank: 3 }),
      goal('g-call', 'people', 'Call family', { rhythm: 'twiceWeekly' }),
      goal('g-pass', 'money', 'Pass the exam', { endDate: '2027-01-15' }),
      goal('g-mood', 'better', 'Feel calmer'),
      goal('g-late', 'better', 'Start running', { startDate: '2026-12-21', rank: 2 }),
    ],
    measures: [
      measure('m-walk', 'g-walk', 'howMuch', 'Steps I walked', 'steps', 7000, { period: 'day' }),
      measure('m-soda', 'g-soda', 'stayUnder', 'Sodas', 'sodas', 3),
      measure('m-weight', 'g-weight', 'moveNumber', 'My weight', 'kg', 80, { start: 90 }),
      measure('m-call', 'g-call', 'howOften', 'Calls I made', 'calls', 2),
      measure('m-pass', 'g-pass', 'doneOrNot', 'Passed the exam', '', 1),
      measure('m-mood', 'g-mood', 'howItFeels', 'How I feel', '', 80),
      measure('m-run', 'g-late', 'howOften', 'Runs', 'runs', 3),
    ],
    checkIns: [
      checkIn('c1', 'm-walk', '2026-12-16', 3500),
      checkIn('c2', 'm-call', '2026-12-14', 1),
      checkIn('c3', 'm-weight', '2026-12-01', 86),
      checkIn('c4', 'm-soda', '2026-12-08', 2),
      checkIn('c5', 'm-mood', '2026-12-09', 60),
    ],
    actions: [
      { id: 'a-1', goalId: 'g-walk', text: 'Stretch', kind: 'habit', repeat: 'daily', doneDates: [], done: false, order: 1, createdAt: now },
    ],
    meDos: [
      { id: 'd-1', item: 'Renew my gym card', due: '2026-12-15', priority: 5, scorecards: ['healthy'], done: false, createdAt: now },
    ],
    journal: [],
    lists: [],
    motivation: [],
    proposals: [],
    points: [],
    reflection: {},
    goalLines: {},
    assessment: {},
    style: {},
    personality: {},
    reviewsDone: [],
    isSample: false,
  } as unknown as Plan;
}
