import { describe, expect, it } from 'vitest';
import type { GoalPick } from '../../core/protocol';
import { editPick, touchPick } from './touch-pick';

const pick = (key: string, more: Partial<GoalPick> = {}): GoalPick => ({
  key,
  draft: {
    scorecardId: 'healthy',
    area: 'My Body',
    name: key,
    want: '',
    why: '',
    weeks: 12,
    rhythm: 'weekly',
    measures: [{ kind: 'howOften', role: 'do', label: 'Days', unit: 'days', period: 'week', target: 4 }],
  },
  tags: [],
  source: 'library',
  kept: false,
  seq: 0,
  ...more,
});

describe('touching a pick', () => {
  it('creates the pick unkept on a rating, and keeping it afterwards keeps the same pick and seq', () => {
    const rated = touchPick({}, 'h-a', { rating: 4 }, pick('h-a', { seq: 3 }));
    expect(rated['h-a']).toMatchObject({ rating: 4, kept: false, seq: 3 });
    const kept = touchPick(rated, 'h-a', { kept: true }, pick('h-a', { seq: 9 }));
    expect(kept['h-a']).toMatchObject({ rating: 4, kept: true, seq: 3 });
  });

  it('replaces an own pick whose line was edited, and keeps one whose line is the same', () => {
    const held = { 'own:short-1': pick('own:short-1', { source: 'own', line: 'Walk', kept: true, seq: 0 }) };
    const same = touchPick(held, 'own:short-1', {}, pick('own:short-1', { source: 'own', line: 'Walk', seq: 5 }));
    expect(same['own:short-1']).toMatchObject({ kept: true, seq: 0 });
    const edited = touchPick(held, 'own:short-1', {}, pick('own:short-1', { source: 'own', line: 'Run', seq: 5 }));
    expect(edited['own:short-1']).toMatchObject({ kept: false, seq: 5, line: 'Run' });
  });

  it('changes nothing when there is no pick and none to create', () => {
    const picks = {};
    expect(touchPick(picks, 'h-a', { kept: true }, null)).toBe(picks);
  });

  it('edits the why or the first target only', () => {
    const picks = { 'h-a': pick('h-a') };
    expect(editPick(picks, 'h-a', { why: 'To sleep' })['h-a']?.draft.why).toBe('To sleep');
    expect(editPick(picks, 'h-a', { target: 5 })['h-a']?.draft.measures[0]?.target).toBe(5);
    expect(editPick(picks, 'h-b', { target: 5 })).toBe(picks);
  });
});
