// The proposal engine run on the open plan (core/coaching), raised through
// the store: a plan operation like the store's own.
import type { DateKey } from './records';
import type { Op } from './store';

export type CoachingCommands = {
  /** Runs the proposal engine on the open plan and raises what it gives, as raiseProposals does; the number raised. */
  runProposalEngine: Op<{ today?: DateKey }, number>;
};
