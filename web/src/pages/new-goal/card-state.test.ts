import { describe, expect, it } from 'vitest';
import type { GoalCard, GoalDraft, MeasureDraft } from '../../core/protocol';
import { filledState, nextMeasureKind, toggledAlsoIn, withScorecard } from './card-state';

const measure = (key: string, role: 'do' | 'get' = 'do'): MeasureDraft => ({
  key,
  kind: 'howOften',
  role,
  label: 'Days I walked',
  unit: 'days',
  period: 'week',
  target: '4',
  start: '',
});

const card: GoalCard = {
  scorecardId: 'healthy',
  alsoIn: ['money'],
  area: 'My Mind',
  name: 'Walk more',
  want: '',
  why: 'To keep up with my kids',
  weeks: 12,
  rhythm: 'twiceWeekly',
  measures: [measure('mf0')],
  firstAction: 'Walk after lunch',
  libraryId: 'h-move-4-days',
};

const draft: GoalDraft = {
  scorecardId: 'people',
  alsoIn: ['people', 'better'],
  area: 'Family',
  name: 'Call Mom',
  want: 'Call Mom twice a week',
  why: '',
  weeks: 10,
  rhythm: 'weekly',
  measures: [],
};

describe('filling the card from a draft', () => {
  it('takes every field of the draft, keeps a why already typed, and hides errors and forms', () => {
    const filled = filledState(card, draft, [measure('mf7')], 'sentence');
    expect(filled.card).toEqual({
      scorecardId: 'people',
      alsoIn: ['better'],
      area: 'Family',
      name: 'Call Mom',
      want: 'Call Mom twice a week',
      why: 'To keep up with my kids',
      weeks: 10,
      rhythm: 'weekly',
      measures: [measure('mf7')],
      firstAction: '',
    });
    expect(filled).toMatchObject({ source: 'sentence', showErrors: false, open: [] });
  });

  it("takes the draft's own why and library id when it has them", () => {
    const filled = filledState(card, { ...draft, why: 'They matter', libraryId: 'p-call-family', firstAction: 'Put it in my calendar' }, [], 'library');
    expect(filled.card).toMatchObject({ why: 'They matter', libraryId: 'p-call-family', firstAction: 'Put it in my calendar' });
  });
});

describe('choosing the scorecard', () => {
  it.each<[string, GoalCard['scorecardId'], Partial<GoalCard>]>([
    ['another one takes its first area and leaves the others', 'money', { scorecardId: 'money', area: 'Earn', alsoIn: [] }],
    ['the same one changes nothing', 'healthy', { area: 'My Mind', alsoIn: ['money'] }],
  ])('%s', (_, id, expected) => {
    expect(withScorecard(card, id, id === 'money' ? ['Earn', 'Spend'] : ['My Body'])).toMatchObject(expected);
  });

  it('toggles the other scorecards in scorecard order', () => {
    const order = ['healthy', 'people', 'money', 'better'] as const;
    expect(toggledAlsoIn(card, 'people', order).alsoIn).toEqual(['people', 'money']);
    expect(toggledAlsoIn(card, 'money', order).alsoIn).toEqual([]);
  });
});

describe('another way to know', () => {
  it.each<[string, MeasureDraft[], ReturnType<typeof nextMeasureKind>]>([
    ['asks how it feels as a result once there is effort', [measure('mf0')], { kind: 'howItFeels', role: 'get' }],
    ['counts effort while there is none', [measure('mf0', 'get')], { kind: 'howOften', role: 'do' }],
    ['counts effort on an empty list', [], { kind: 'howOften', role: 'do' }],
  ])('%s', (_, measures, expected) => {
    expect(nextMeasureKind({ ...card, measures })).toEqual(expected);
  });
});
