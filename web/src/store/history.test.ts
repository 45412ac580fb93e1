// The history's own rules: inverses made from the plan before a change, and
// the bounds of what it keeps.
import { describe, expect, it } from 'vitest';
import type { Patch, Plan } from '../core/protocol';
import { changesNothing, emptyHistory, inverseOf, recorded, redone, typingPauseMs, undone, weightOf, type HistoryStep } from './history';
import { applyPatch } from './patch';

const walk = { id: 'g1', name: 'Walk' };
const read = { id: 'g2', name: 'Read' };
const swim = { id: 'g3', name: 'Swim' };
const note = { id: 'j1', text: 'Hi' };

function planOf(fields: Record<string, unknown>): Plan {
  return { updatedAt: 1, profile: { name: 'Sam' }, goals: [walk, read, swim], journal: [note], ...fields } as unknown as Plan;
}

describe('the inverse of a change', () => {
  it.each<[string, Patch]>([
    ['a record added at the end', { lists: { goals: { put: [{ id: 'g4', name: 'Run' }] } } }],
    ['a record added at the front of a newest-first list', { lists: { journal: { put: [{ id: 'j2', text: 'Yo' }] } } }],
    ['a record changed in place', { lists: { goals: { put: [{ id: 'g2', name: 'Read more' }] } } }],
    ['records removed from the middle and the front', { lists: { goals: { removed: ['g2', 'g1'] } } }],
    ['a removal with a change beside it', { lists: { goals: { removed: ['g2'], put: [{ id: 'g3', name: 'S' }] } } }],
    ['a reorder', { lists: { goals: { order: ['g3', 'g1', 'g2'] } } }],
    ['a removal and a reorder', { lists: { goals: { removed: ['g1'], order: ['g3', 'g2'] } } }],
    ['a field set and one added', { set: { profile: { name: 'Kim' }, goalLines: { a: 'b' } } as never }],
    ['a field removed', { unset: ['scorecards'] }],
    ['a list set whole', { set: { goals: [swim] } as never }],
  ])('takes %s back to the plan before it', (_, patch) => {
    const before = planOf({ scorecards: { money: { name: 'Cash' } } });
    const after = applyPatch(before, { ...patch, set: { ...patch.set, updatedAt: 2 } });
    const back = applyPatch(after, inverseOf(before, patch));
    expect({ ...back, updatedAt: 1 }).toEqual(before);
    // Every record comes back as the very object it was.
    back.goals.forEach((goal, i) => expect(goal).toBe(before.goals[i]));
  });

  it('finds nothing to undo in a change that only stamped the plan (an unknown id)', () => {
    const before = planOf({});
    expect(changesNothing(inverseOf(before, { set: { updatedAt: 5 } }))).toBe(true);
    expect(changesNothing(inverseOf(before, { set: { updatedAt: 5 }, lists: { goals: {} } }))).toBe(true);
    expect(changesNothing(inverseOf(before, { lists: { goals: { order: ['g2', 'g1', 'g3'] } } }))).toBe(false);
    expect(changesNothing(inverseOf(before, { unset: ['profile'] }))).toBe(false);
  });

  it('puts a removed record back where it stood, and leaves the stamp to the core', () => {
    const before = planOf({});
    const inverse = inverseOf(before, { set: { updatedAt: 5 }, lists: { goals: { removed: ['g2'] } } });
    expect(inverse).toEqual({ lists: { goals: { put: [read], at: { g2: 1 } } } });
  });
});

function step(operation: string, weight = 1): HistoryStep {
  return { operation, patch: {}, inverse: {}, weight };
}

describe('the steps kept', () => {
  it('undoes the newest first, redoes in turn, and forgets the redo on a new change', () => {
    let history = recorded(recorded(emptyHistory, step('a')), step('b'));
    history = undone(history);
    expect(history.undo.map((s) => s.operation)).toEqual(['a']);
    expect(history.redo.map((s) => s.operation)).toEqual(['b']);
    expect(redone(history).undo.map((s) => s.operation)).toEqual(['a', 'b']);
    expect(recorded(history, step('c')).redo).toEqual([]);
    expect(undone(emptyHistory)).toBe(emptyHistory);
  });

  it.each([
    ['the oldest step past the number kept', { steps: 3, weight: 100 }, [1, 1, 1, 1], ['s1', 's2', 's3']],
    ['the oldest steps past the weight kept', { steps: 10, weight: 10 }, [4, 4, 4, 4], ['s2', 's3']],
    ['every step but a heavy newest one', { steps: 10, weight: 10 }, [1, 1, 50], ['s2']],
  ])('lets go of %s', (_, limits, weights, kept) => {
    let history = emptyHistory;
    weights.forEach((weight, i) => (history = recorded(history, step(`s${i}`, weight), limits)));
    expect(history.undo.map((s) => s.operation)).toEqual(kept);
  });

  it('keeps one step for a run of typing in one field, undone back to before the run', () => {
    let clock = 0;
    const typed = (text: string, inverse: string, field = 'setProfile:name', pause = 300): HistoryStep => ({
      operation: 'setProfile',
      patch: { set: { profile: { name: text } } } as never,
      inverse: { set: { profile: { name: inverse } } } as never,
      weight: 2,
      typing: { field, at: (clock += pause) },
    });
    let history = recorded(emptyHistory, step('a'));
    history = recorded(history, typed('A', ''));
    history = recorded(history, typed('Ad', 'A'));
    history = recorded(history, typed('Ada', 'Ad'));
    expect(history.undo).toHaveLength(2);
    expect(history.undo[1]).toMatchObject({ patch: { set: { profile: { name: 'Ada' } } }, inverse: { set: { profile: { name: '' } } } });
    // Another field, a pause, or a field typed in again after an undo begins a step of its own.
    history = recorded(history, typed('To build', '', 'setProfile:mission'));
    expect(history.undo).toHaveLength(3);
    history = recorded(undone(history), typed('To', 'To build', 'setProfile:mission'));
    expect(history.undo.map((s) => s.inverse)).toEqual([{}, { set: { profile: { name: '' } } }, { set: { profile: { name: 'To build' } } }]);
    history = recorded(history, typed('To b', 'To', 'setProfile:mission', typingPauseMs + 1));
    expect(history.undo).toHaveLength(4);
  });

  it('weighs a patch by the records, ids and fields it holds', () => {
    expect(weightOf({ set: { profile: {}, goals: [1, 2] } as never, lists: { checkIns: { put: [{}], removed: ['a'], at: { a: 1 } } } })).toBe(7);
  });
});
