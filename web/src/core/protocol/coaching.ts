// The proposal engine run on the open plan (core/coaching), raised through
// the store: a plan operation like the store's own.
import type { Change, DateKey } from './records';
import type { Op } from './store';

/** One of the week's vital few: a small step for a goal that scored low last week. */
export type VitalFewPick = {
  /** The goal's id. */
  goal: string;
  item: string;
  /** The Me Do the step adds (an `addMeDo` change). */
  change: Change;
  /** Last week's score; null without one. */
  lastScore: number | null;
};

export type CoachingCommands = {
  /** Runs the proposal engine on the open plan and raises what it gives, as raiseProposals does; the number raised. */
  runProposalEngine: Op<{ today?: DateKey }, number>;
  /** The week's vital few on the open plan, as the vital few proposal offers them; changes nothing. */
  vitalFewPicks: { args: { today?: DateKey }; value: VitalFewPick[] };
};
