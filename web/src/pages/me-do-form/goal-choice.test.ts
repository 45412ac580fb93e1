import { describe, expect, it } from 'vitest';
import type { ScorecardId } from '../../core/protocol';
import { withGoalScorecard } from './goal-choice';

describe('choosing a goal in the Me Do form', () => {
  it.each<[string, ScorecardId[], ScorecardId | null, ScorecardId[]]>([
    ['adds the goal’s scorecard', ['healthy'], 'money', ['healthy', 'money']],
    ['keeps one already chosen', ['money', 'healthy'], 'money', ['money', 'healthy']],
    ['no goal leaves the choice', ['healthy', 'money'], null, ['healthy', 'money']],
    ['four chosen: nothing added', ['healthy', 'people', 'money', 'better'], 'money', ['healthy', 'people', 'money', 'better']],
    ['from none', [], 'people', ['people']],
  ])('%s', (_name, chosen, goal, expected) => {
    expect(withGoalScorecard(chosen, goal)).toEqual(expected);
  });
});
