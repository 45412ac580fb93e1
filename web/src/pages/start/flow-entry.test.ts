import { describe, expect, it } from 'vitest';
import type { GoalDraft, GoalPick } from '../../core/protocol';
import { emptyFlowEntry, withFlow } from '../../store/flow-memory';
import { editPick, touchPick, withOrder } from './flow-entry';

const draft: GoalDraft = {
  scorecardId: 'healthy',
  area: 'My Body',
  name: 'Walk more',
  want: 'Walk',
  why: '',
  weeks: 8,
  rhythm: 'weekly',
  measures: [{ kind: 'howOften', role: 'do', label: 'Days', unit: 'days', period: 'week', target: 4 } as GoalDraft['measures'][number]],
};

const pick = (key: string, more: Partial<GoalPick> = {}): GoalPick => ({
  key,
  draft,
  tags: [],
  source: 'library',
  kept: false,
  seq: 99,
  ...more,
});

describe('a flow entry', () => {
  it('makes a pick on its first touch, numbered by the picks already held', () => {
    const one = touchPick(emptyFlowEntry, 'a', { kept: true }, pick('a'));
    const two = touchPick(one, 'b', { rating: 4 }, pick('b'));
    expect(two.picks.a).toMatchObject({ kept: true, seq: 0 });
    expect(two.picks.b).toMatchObject({ kept: false, rating: 4, seq: 1 });
  });

  it('changes a pick it holds, and nothing without a pick to make', () => {
    const held = touchPick(emptyFlowEntry, 'a', { kept: true }, pick('a'));
    expect(touchPick(held, 'a', { rating: 2 }).picks.a).toMatchObject({ kept: true, rating: 2, seq: 0 });
    expect(touchPick(held, 'zzz', { kept: true })).toBe(held);
  });

  it('makes an own pick afresh when its line was edited since', () => {
    const own = (line: string) => pick('own:short-1', { source: 'own', line });
    const held = touchPick(emptyFlowEntry, 'own:short-1', { kept: true }, own('Walk to work'));
    const same = touchPick(held, 'own:short-1', { rating: 5 }, own('Walk to work'));
    expect(same.picks['own:short-1']).toMatchObject({ kept: true, rating: 5 });
    const edited = touchPick(held, 'own:short-1', { rating: 5 }, own('Cycle to work'));
    expect(edited.picks['own:short-1']).toMatchObject({ kept: false, rating: 5, line: 'Cycle to work' });
  });

  it("keeps the person's order and edits a kept goal's why and first target", () => {
    const held = touchPick(emptyFlowEntry, 'a', { kept: true }, pick('a'));
    expect(withOrder(held, ['a'])).toMatchObject({ order: ['a'], orderTouched: true });
    const edited = editPick(editPick(held, 'a', { why: 'To feel well' }), 'a', { target: 5 });
    expect(edited.picks.a?.draft.why).toBe('To feel well');
    expect(edited.picks.a?.draft.measures[0]?.target).toBe(5);
    expect(held.picks.a?.draft.measures[0]?.target).toBe(4);
  });

  it('is taken out of the memory when its flow finishes', () => {
    const memory = withFlow({}, 'k', emptyFlowEntry);
    expect(withFlow(memory, 'k', null)).toEqual({});
    expect(memory).toEqual({ k: emptyFlowEntry });
  });
});
