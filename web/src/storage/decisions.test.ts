import { describe, expect, it } from 'vitest';
import type { Plan } from '../core/protocol';
import {
  adoptsOtherWindow,
  changeStep,
  keptAfter,
  noticesFor,
  planCardFacts,
  seedMarker,
  startupPlan,
  writeStep,
  type ChangeFacts,
  type ChangeStep,
  type StartupPlan,
} from './decisions';
import { blankPlan, realPlan, sample } from './test-plans';

const mine = realPlan(100, 500);

describe('which plan start-up shows', () => {
  it.each<[string, Plan | null, Plan | null, boolean, StartupPlan]>([
    ['nothing stored, nothing embedded', null, null, false, { put: 'example' }],
    ['a stored plan, nothing embedded', mine, null, false, { put: 'stored' }],
    ['a stored blank plan, nothing embedded', blankPlan(7), null, false, { put: 'stored' }],
    ['nothing stored, a plan embedded', null, realPlan(200), false, { put: 'embedded' }],
    ['a blank stored plan, a plan embedded', blankPlan(7), realPlan(200), false, { put: 'embedded' }],
    ['an embedded plan seen before', mine, realPlan(200), true, { put: 'stored' }],
    ['an older version of the stored plan embedded', mine, realPlan(100, 400), false, { put: 'stored' }],
    ['the same version embedded', mine, realPlan(100, 500), false, { put: 'stored' }],
    ['a newer version embedded', mine, realPlan(100, 600), false, { put: 'stored', ask: 'seed' }],
    ['another plan embedded', mine, realPlan(200, 50), false, { put: 'stored', ask: 'seed' }],
  ])('%s', (_, stored, embedded, seen, expected) => {
    expect(startupPlan(stored, embedded, seen)).toEqual(expected);
  });

  it('marks an embedded plan by lineage and time', () => {
    expect(seedMarker(realPlan(1797000000000, 1797280200000))).toBe('1797000000000.1797280200000');
  });
});

describe('the kept plan', () => {
  it.each<[string, Plan | null, Plan, Plan | null]>([
    ['a real plan becomes kept', null, mine, mine],
    ['a newer real plan replaces it', realPlan(200), mine, mine],
    ['a blank version of it drops it', mine, blankPlan(100), null],
    ['a blank plan of another lineage leaves it', mine, blankPlan(200), mine],
    ['the example leaves it', mine, sample(), mine],
    ['nothing kept stays nothing', null, blankPlan(200), null],
  ])('%s', (_, kept, plan, expected) => {
    expect(keptAfter(kept, plan)).toBe(expected);
  });
});

describe('what a change leads to', () => {
  const facts = (plan: Plan, more: Partial<ChangeFacts> = {}): ChangeFacts => ({
    plan,
    keptLineage: null,
    accepted: null,
    blankLineages: new Set(),
    startingOver: false,
    asking: false,
    ...more,
  });
  const fresh = blankPlan(200);
  const named = realPlan(200);

  it.each<[string, ChangeFacts, ChangeStep]>([
    ['the example is never written', facts(sample(), { keptLineage: 100 }), { then: 'stop' }],
    ['a plan of the kept lineage is written', facts(mine, { keptLineage: 100 }), { then: 'schedule' }],
    ['a blank plan with nothing kept is written', facts(fresh), { then: 'schedule', noteBlank: true }],
    ['a blank plan over a kept one asks', facts(fresh, { keptLineage: 100 }), { then: 'ask', noteBlank: true }],
    ['no second question while asking', facts(fresh, { keptLineage: 100, asking: true }), { then: 'stop', noteBlank: true }],
    ['an accepted blank plan is still not written', facts(fresh, { keptLineage: 100, accepted: 200 }), { then: 'stop', noteBlank: true }],
    ['starting over writes the blank plan', facts(fresh, { keptLineage: 100, startingOver: true }), { then: 'schedule', accept: true, endStartingOver: true }],
    ['a filled plan that began blank asks', facts(named, { keptLineage: 100, blankLineages: new Set([200]) }), { then: 'ask' }],
    ['a filled plan never seen blank is accepted', facts(named, { keptLineage: 100 }), { then: 'schedule', accept: true }],
    ['an accepted filled plan is written', facts(named, { keptLineage: 100, accepted: 200, blankLineages: new Set([200]) }), { then: 'schedule' }],
  ])('%s', (_, given, expected) => {
    expect(changeStep(given)).toEqual(expected);
  });
});

describe('the write step', () => {
  it.each<[string, Parameters<typeof writeStep>[0], ReturnType<typeof writeStep>]>([
    ['nothing dirty', { dirty: false, plan: mine, keptLineage: null, asking: false }, 'nothing'],
    ['the example', { dirty: true, plan: sample(), keptLineage: null, asking: false }, 'clean'],
    ['a blank plan over another kept one', { dirty: true, plan: blankPlan(200), keptLineage: 100, asking: false }, 'hold'],
    ['any plan while asking about the kept one', { dirty: true, plan: realPlan(200), keptLineage: 100, asking: true }, 'hold'],
    ['a filled plan of another lineage, not asking', { dirty: true, plan: realPlan(200), keptLineage: 100, asking: false }, 'write'],
    ['a blank version of the kept plan', { dirty: true, plan: blankPlan(100), keptLineage: 100, asking: false }, 'write'],
  ])('%s', (_, facts, expected) => {
    expect(writeStep(facts)).toBe(expected);
  });
});

describe('adopting what another window wrote', () => {
  it.each<[string, Plan, Plan, boolean, boolean, boolean]>([
    ['nothing unsaved here', realPlan(100, 400), mine, false, false, true],
    ['an older plan while changes are unsaved here', realPlan(100, 400), mine, true, false, false],
    ['a newer plan even with unsaved changes', realPlan(100, 600), mine, true, false, true],
    ['a newer plan while a choice is open', realPlan(100, 600), mine, true, true, true],
    ['an older plan while a choice is open', realPlan(100, 400), mine, false, true, false],
    ['any plan over the example', realPlan(100, 1), sample(50), true, false, true],
    ['the example is never adopted', sample(900), mine, false, false, false],
  ])('%s', (_, incoming, current, dirty, choiceOpen, adopted) => {
    expect(adoptsOtherWindow({ incoming, current, dirty, choiceOpen })).toBe(adopted);
  });
});

describe('the notices', () => {
  const ok = { localOk: true, setAside: false, hasSavedPlan: false, isSample: false, routeName: 'home' };
  it.each([
    ['a saved plan of the user', ok, []],
    ['a failed write', { ...ok, localOk: false }, ['notKept']],
    ['a set-aside plan on the example', { ...ok, setAside: true, isSample: true }, ['setAside', 'example']],
    ['the example with a plan saved', { ...ok, isSample: true, hasSavedPlan: true }, ['backToMine']],
    ['the example on the start page', { ...ok, isSample: true, routeName: 'start' }, []],
    ['everything at once', { localOk: false, setAside: true, hasSavedPlan: true, isSample: true, routeName: 'start' }, ['notKept', 'setAside', 'backToMine']],
  ])('%s', (_, facts, shown) => {
    expect(noticesFor(facts)).toEqual(shown);
  });
});

describe('a plan card', () => {
  const day = new Date(2025, 0, 5, 12).getTime();
  it.each([
    ['an empty plan', blankPlan(1, day), { title: 'Nothing in it yet', empty: true, counts: '0 goals, 0 check-ins, 0 journal entries' }],
    ['a named plan', realPlan(1, day, '  Ada Lovelace '), { title: 'Ada Lovelace', empty: false, counts: '0 goals, 0 check-ins, 0 journal entries' }],
    [
      'goals without a name',
      { ...blankPlan(1, day), goals: [{}], checkIns: Array(1234).fill({}), journal: [{}] } as unknown as Plan,
      { title: 'No name yet', empty: false, counts: '1 goal, 1,234 check-ins, 1 journal entry' },
    ],
  ])('%s', (_, plan, expected) => {
    expect(planCardFacts(plan)).toEqual({ ...expected, lastChanged: 'Last changed January 5, 2025' });
  });
});
