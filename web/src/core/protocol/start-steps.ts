// Finishing a Getting Started flow: one store operation (core/store/getting_started.h).
import type { DateKey, GoalDraft, ScorecardId } from './records';
import type { Op } from './store';

export type StartStepsCommands = {
  /**
   * Adds the drafts in order (active while the scorecard has room, then
   * Later), marks the scorecard set up and completes getting started, as one
   * change; refused with nothing kept or when the scorecard is already set up.
   */
  finishGettingStarted: Op<
    { scorecardId: ScorecardId; drafts: GoalDraft[]; today?: DateKey },
    { active: number; later: number; toast: string }
  >;
};
