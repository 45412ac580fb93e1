// Choosing a goal also chooses its scorecard, when that is not chosen yet and
// fewer than four are; choosing no goal leaves the scorecards as they are.
import type { ScorecardId } from '../../core/protocol';

export function withGoalScorecard(chosen: readonly ScorecardId[], goalScorecard: ScorecardId | null, max = 4): ScorecardId[] {
  if (goalScorecard === null || chosen.includes(goalScorecard) || chosen.length >= max) return [...chosen];
  return [...chosen, goalScorecard];
}
