// Every operation that changes the plan, named once: the store's method of
// each name calls the core command of the same name, passing the parameters
// (in the order the pages pass them) as the command's named arguments. Their
// types are the core command's (PlanOperations in src/core/protocol/store.ts); the
// table must name every one of them, and a test holds it to the commands the
// core answers (src/core/command-names.test.ts).
import type { PlanOperations } from '../core/protocol';

export type PlanOperationName = keyof PlanOperations;
type ArgsOf<N extends PlanOperationName> = PlanOperations[N]['args'];

/** Each operation's parameter names, in the order the pages pass them. */
export const planOperations = {
  setProfile: ['fields'],
  setSettings: ['fields'],
  setReflection: ['key', 'value'],
  setGoalLine: ['key', 'text'],
  setAssessment: ['key', 'value'],
  setStyle: ['key', 'value'],
  setPersonality: ['key', 'value'],
  markScorecardSetUp: ['scorecardId'],
  completeOnboarding: [],
  setScorecard: ['scorecardId', 'changes'],
  addGoalFromDraft: ['draft', 'options'],
  updateGoal: ['goalId', 'fields'],
  setGoalState: ['goalId', 'state'],
  reorderGoals: ['scorecardId', 'ids'],
  setGoalHelps: ['goalId', 'ids'],
  setGoalSupports: ['goalId', 'link'],
  removeGoal: ['goalId'],
  addMeasure: ['goalId', 'fields'],
  updateMeasure: ['measureId', 'fields'],
  removeMeasure: ['measureId'],
  checkIn: ['measureId', 'value', 'date', 'note'],
  removeCheckIn: ['checkInId'],
  addAction: ['goalId', 'input'],
  updateAction: ['actionId', 'fields'],
  removeAction: ['actionId'],
  toggleActionDone: ['actionId', 'date'],
  addMeDo: ['input'],
  updateMeDo: ['meDoId', 'fields'],
  removeMeDo: ['meDoId'],
  toggleMeDo: ['meDoId'],
  editMeDo: ['meDoId', 'input'],
  addJournal: ['input'],
  updateJournal: ['entryId', 'fields'],
  removeJournal: ['entryId'],
  addList: ['name'],
  updateList: ['listId', 'fields'],
  removeList: ['listId'],
  addListLine: ['listId', 'text'],
  finishListName: ['listId'],
  addMotivation: ['input'],
  removeMotivation: ['keepsakeId'],
  raiseProposals: ['proposals'],
  runProposalEngine: [],
  applyChange: ['change'],
  decideProposal: ['proposalId', 'optionId'],
  settleProposal: ['proposalId', 'added', 'of'],
  approveAllProposals: [],
  completeReview: ['weekKey'],
  addPoints: ['reason', 'amount'],
  finishReview: ['weekKey'],
  takeVitalFew: ['proposalId', 'steps', 'of'],
  finishGoal: ['goalId'],
  finishGettingStarted: ['scorecardId', 'drafts'],
  replaceAll: ['plan'],
  startFresh: [],
} as const satisfies { [N in PlanOperationName]: readonly (keyof ArgsOf<N> & string)[] };

/** The parameters of a command's named arguments, in the table's order; left-out arguments are optional. */
type Positional<A, Names extends readonly unknown[]> = Names extends readonly [
  infer Name extends keyof A,
  ...infer Rest extends readonly unknown[],
]
  ? {} extends Pick<A, Name>
    ? [A[Name]?, ...Positional<A, Rest>]
    : [A[Name], ...Positional<A, Rest>]
  : [];

export type ParamsOf<N extends PlanOperationName> = Positional<ArgsOf<N>, (typeof planOperations)[N]>;
export type ResultOf<N extends PlanOperationName> = PlanOperations[N]['value']['result'];

export const planOperationNames = Object.keys(planOperations) as PlanOperationName[];

/** Positional arguments as the core's named ones; left-out arguments stay out. */
export function namedArgs(name: PlanOperationName, args: readonly unknown[]): Record<string, unknown> {
  const named: Record<string, unknown> = {};
  planOperations[name].forEach((param: string, i: number) => {
    if (args[i] !== undefined) named[param] = args[i];
  });
  return named;
}
