// The steps the weekly review and a goal whose time is up take on the plan,
// each one store operation.
import type { Change, DateKey, WeekKey } from './records';
import type { Op } from './store';

export type ReviewStepsCommands = {
  /** Approves the waiting weekly review proposals and records the week (10 points, once). */
  finishReview: Op<{ weekKey: WeekKey; today?: DateKey }>;
  /**
   * Adds the ticked steps (addMeDo changes); `of` is the steps that were not
   * Me Dos yet. All of a waiting proposal's steps approve it whole, fewer
   * record it as approved in part.
   */
  takeVitalFew: Op<{ proposalId?: string | null; steps: Change[]; of: number; today?: DateKey }, { added: number; toast: string }>;
  /** Marks an active goal done with 25 points; false for any other. */
  finishGoal: Op<{ goalId: string; today?: DateKey }, boolean>;
};
