import { describe, expect, it } from 'vitest';
import type { Plan } from '../core/protocol';
import { applyPatch, patchList, readPatch, type ListKeys, type Patch } from './patch';

const rec = (id: string, extra: Record<string, unknown> = {}) => ({ id, ...extra });

function samplePlan(): Plan {
  return {
    schema: 1,
    updatedAt: 1,
    profile: { name: 'Sam' },
    settings: { theme: 'system' },
    goals: [rec('g1'), rec('g2'), rec('g3')],
    measures: [rec('m1')],
    checkIns: [rec('c1'), rec('c2')],
    journal: [rec('j1'), rec('j2')],
    motivation: [rec('mo1')],
    proposals: [rec('p1')],
    points: [],
    reviewsDone: ['2026-12-07'],
    scorecards: { healthy: { name: 'Body' } },
  } as unknown as Plan;
}

const ids = (list: unknown) => (list as { id: string }[]).map((r) => r.id);

describe('applyPatch keeps what it does not touch', () => {
  it('gives back the very plan for an empty patch', () => {
    const plan = samplePlan();
    expect(applyPatch(plan, {})).toBe(plan);
    expect(applyPatch(plan, { lists: { goals: {} }, unset: ['nothingHere'] })).toBe(plan);
  });

  it('keeps every untouched list and record, and the kept records of a changed list', () => {
    const plan = samplePlan();
    const next = applyPatch(plan, { set: { updatedAt: 2 }, lists: { checkIns: { put: [rec('c3')] } } });
    expect(next).not.toBe(plan);
    expect(next.updatedAt).toBe(2);
    for (const field of ['profile', 'settings', 'goals', 'measures', 'journal', 'proposals', 'scorecards'] as const) {
      expect(next[field], field).toBe(plan[field]);
    }
    expect(ids(next.checkIns)).toEqual(['c1', 'c2', 'c3']);
    expect(next.checkIns[0]).toBe(plan.checkIns[0]);
    expect(next.checkIns[1]).toBe(plan.checkIns[1]);
  });

  it('never changes the plan it was given', () => {
    const plan = samplePlan();
    const before = JSON.stringify(plan);
    applyPatch(plan, {
      set: { updatedAt: 9 },
      unset: ['scorecards'],
      lists: { goals: { removed: ['g1'], put: [rec('g2', { name: 'x' })], order: ['g3', 'g2'] } },
    });
    expect(JSON.stringify(plan)).toBe(before);
  });

  it('keeps a list whose change changes nothing', () => {
    const plan = samplePlan();
    const next = applyPatch(plan, {
      set: { updatedAt: 2 },
      lists: { goals: { removed: ['gone'], order: ['g1', 'g2', 'g3'] }, measures: { put: [plan.measures[0]!] } },
    });
    expect(next.goals).toBe(plan.goals);
    expect(next.measures).toBe(plan.measures);
  });
});

describe('set and unset', () => {
  it('replaces a top-level field whole and removes others', () => {
    const plan = samplePlan();
    const profile = { name: 'Alex' } as Plan['profile'];
    const next = applyPatch(plan, { set: { profile, goalLines: { a: 'b' } }, unset: ['scorecards'] });
    expect(next.profile).toBe(profile);
    expect(next.goalLines).toEqual({ a: 'b' });
    expect('scorecards' in next).toBe(false);
  });

  it('can replace a whole list through set', () => {
    const plan = samplePlan();
    const next = applyPatch(plan, { set: { reviewsDone: ['2026-12-07', '2026-12-14'] } });
    expect(next.reviewsDone).toEqual(['2026-12-07', '2026-12-14']);
  });
});

describe('list changes', () => {
  const list = [rec('a'), rec('b'), rec('c')];

  it.each<[string, Parameters<typeof patchList>[1], boolean, string[]]>([
    ['removes ids', { removed: ['b'] }, false, ['a', 'c']],
    ['appends new records in order', { put: [rec('d'), rec('e')] }, false, ['a', 'b', 'c', 'd', 'e']],
    ['puts new records at the front in their order', { put: [rec('d'), rec('e')] }, true, ['d', 'e', 'a', 'b', 'c']],
    ['replaces a known record where it stands', { put: [rec('b', { v: 2 })] }, true, ['a', 'b', 'c']],
    ['follows a full order', { order: ['c', 'a', 'b'] }, false, ['c', 'a', 'b']],
    ['orders after removing and adding', { removed: ['a'], put: [rec('d')], order: ['d', 'c', 'b'] }, false, ['d', 'c', 'b']],
    ['keeps records an order leaves out, after the others', { order: ['c'] }, false, ['c', 'a', 'b']],
    ['ignores ordered ids of no record', { order: ['x', 'b', 'a', 'c'] }, false, ['b', 'a', 'c']],
    ['removes and re-adds an id as new', { removed: ['a'], put: [rec('a', { v: 2 })] }, false, ['b', 'c', 'a']],
    ['replaces a known record and adds a new one', { put: [rec('d'), rec('a', { v: 2 })] }, false, ['a', 'b', 'c', 'd']],
    ['adds a record given twice once', { put: [rec('d'), rec('d', { v: 2 })] }, false, ['a', 'b', 'c', 'd']],
    ['puts new records at their places', { put: [rec('y'), rec('x')], at: { x: 0, y: 2 } }, false, ['x', 'a', 'y', 'b', 'c']],
    ['places records once the rest stands', { removed: ['a'], put: [rec('d'), rec('x')], at: { x: 1 } }, true, ['d', 'x', 'b', 'c']],
    ['puts a record placed past the end at the end', { put: [rec('x')], at: { x: 9 } }, true, ['a', 'b', 'c', 'x']],
  ])('%s', (_, change, front, expected) => {
    expect(ids(patchList(list, change, front))).toEqual(expected);
  });

  it('puts the record given, not a copy, and keeps its neighbours', () => {
    const changed = rec('b', { v: 2 });
    const next = patchList(list, { put: [changed] }, false);
    expect(next[1]).toBe(changed);
    expect(next[0]).toBe(list[0]);
    expect(next[2]).toBe(list[2]);
  });

  it.each(['journal', 'motivation', 'proposals'])('new %s records go to the front', (name) => {
    const plan = samplePlan();
    const next = applyPatch(plan, { lists: { [name]: { put: [rec('n1'), rec('n2')] } } });
    const before = ids(plan[name]);
    expect(ids(next[name])).toEqual(['n1', 'n2', ...before]);
  });

  it.each(['goals', 'checkIns', 'points'])('new %s records go to the end', (name) => {
    const plan = samplePlan();
    const next = applyPatch(plan, { lists: { [name]: { put: [rec('n1'), rec('n2')] } } });
    expect(ids(next[name])).toEqual([...ids(plan[name]), 'n1', 'n2']);
  });

  it('matches plain values by themselves', () => {
    expect(patchList(['2026-12-07'], { put: ['2026-12-14'], removed: ['2026-12-07'] }, false)).toEqual(['2026-12-14']);
  });
});

describe('a long list with its ids kept between patches', () => {
  const long = (n: number) => Array.from({ length: n }, (_, i) => rec(`c${i}`));

  it.each<[string, (list: unknown[]) => unknown[][], string[]]>([
    ['a new record goes at the end', () => [[rec('new')]], ['new']],
    ['two new records in a row, one patch each', () => [[rec('n1')], [rec('n2')]], ['n1', 'n2']],
    ['a changed record stays in its place', (list) => [[{ ...(list[3] as object), value: 7 }]], []],
    ['a record added, then changed', () => [[rec('n1')], [rec('n1', { value: 2 })]], ['n1']],
  ])('%s, as without the kept ids', (_, patches, added) => {
    const keys: ListKeys = new WeakMap();
    const start = long(600);
    let plain: readonly unknown[] = start;
    let kept: readonly unknown[] = start;
    for (const put of patches(start)) {
      plain = patchList(plain, { put }, false);
      kept = patchList(kept, { put }, false, keys);
    }
    expect(kept).toEqual(plain);
    expect(ids(kept).slice(600)).toEqual(added);
  });

  it('takes an older list again without losing a record', () => {
    const keys: ListKeys = new WeakMap();
    const older = long(600);
    patchList(older, { put: [rec('n1')] }, false, keys);
    // The older list is patched again (a plan put back): its kept ids also hold n1, which it lacks.
    const again = patchList(older, { put: [rec('n1', { value: 3 })] }, false, keys);
    expect(ids(again).slice(598)).toEqual(['c598', 'c599', 'n1']);
    expect(again[600]).toEqual(rec('n1', { value: 3 }));
  });
});

describe('readPatch', () => {
  it.each<[string, unknown]>([
    ['a text', 'patch'],
    ['a list', []],
    ['set as a list', { set: [] }],
    ['unset of numbers', { unset: [1] }],
    ['lists as a list', { lists: [] }],
    ['put not a list', { lists: { goals: { put: {} } } }],
    ['order not a list', { lists: { goals: { order: 'a' } } }],
    ['places not whole numbers', { lists: { goals: { at: { g1: -1 } } } }],
    ['places as a list', { lists: { goals: { at: [1] } } }],
  ])('refuses %s with a sentence', (_, value) => {
    expect(readPatch(value)).toMatch(/^The .+\.$/);
  });

  it('takes a well-formed patch as it is', () => {
    const patch: Patch = { set: { updatedAt: 1 }, unset: ['x'], lists: { goals: { removed: ['g1'], put: [], order: [] } } };
    expect(readPatch(patch)).toBe(patch);
  });
});
