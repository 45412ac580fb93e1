// Every operation that changes the plan, with its parameters in the order the
// pages pass them. The core runs a command of the same name with these
// parameters as named arguments and answers {patch, result}.
import type {
  Change,
  Goal,
  GoalDraft,
  JournalEntry,
  Keepsake,
  MeAction,
  MeDo,
  Measure,
  Plan,
  PlanList,
  Proposal,
} from '../core/protocol';

type Op<Params extends unknown[], R = null> = { params: Params; result: R };

/** The operation's parameters as the pages pass them, and what it gives back. */
export type PlanOperations = {
  setProfile: Op<[fields: Record<string, unknown>]>;
  setSettings: Op<[fields: Record<string, unknown>]>;
  setReflection: Op<[key: string, value: string | number]>;
  setGoalLine: Op<[key: string, text: string]>;
  setAssessment: Op<[key: string, value: number]>;
  setStyle: Op<[key: string, value: number]>;
  setPersonality: Op<[key: string, value: number]>;
  markScorecardSetUp: Op<[scorecardId: string]>;
  completeOnboarding: Op<[]>;
  setScorecard: Op<[scorecardId: string, changes: Record<string, unknown>]>;
  addGoalFromDraft: Op<[draft: GoalDraft, options?: { state?: Goal['state']; startDate?: string }], Goal>;
  updateGoal: Op<[goalId: string, fields: Partial<Goal>]>;
  setGoalState: Op<[goalId: string, state: Goal['state']]>;
  reorderGoals: Op<[scorecardId: string, ids: string[]]>;
  setGoalHelps: Op<[goalId: string, ids: string[]]>;
  setGoalSupports: Op<[goalId: string, link?: Goal['supports'] | null]>;
  removeGoal: Op<[goalId: string]>;
  addMeasure: Op<[goalId: string, fields: Record<string, unknown>], Measure>;
  updateMeasure: Op<[measureId: string, fields: Partial<Measure>]>;
  removeMeasure: Op<[measureId: string]>;
  checkIn: Op<[measureId: string, value: number, date?: string, note?: string]>;
  removeCheckIn: Op<[checkInId: string]>;
  addAction: Op<[goalId: string, input: Record<string, unknown>], MeAction>;
  updateAction: Op<[actionId: string, fields: Partial<MeAction>]>;
  removeAction: Op<[actionId: string]>;
  toggleActionDone: Op<[actionId: string, date?: string]>;
  addMeDo: Op<[input: Record<string, unknown>], MeDo>;
  updateMeDo: Op<[meDoId: string, fields: Partial<MeDo>]>;
  removeMeDo: Op<[meDoId: string]>;
  toggleMeDo: Op<[meDoId: string]>;
  addJournal: Op<[input: Record<string, unknown>], JournalEntry>;
  updateJournal: Op<[entryId: string, fields: Partial<JournalEntry>]>;
  removeJournal: Op<[entryId: string]>;
  addList: Op<[name: string], PlanList>;
  updateList: Op<[listId: string, fields: Partial<PlanList>]>;
  removeList: Op<[listId: string]>;
  addMotivation: Op<[input: Record<string, unknown>], Keepsake>;
  removeMotivation: Op<[keepsakeId: string]>;
  raiseProposals: Op<[proposals: Proposal[]]>;
  applyChange: Op<[change: Change], boolean>;
  decideProposal: Op<[proposalId: string, optionId?: string], 'none' | 'dismissed' | 'stale' | 'approved'>;
  settleProposal: Op<[proposalId: string, added: number, of: number]>;
  approveAllProposals: Op<[]>;
  completeReview: Op<[weekKey: string]>;
  addPoints: Op<[reason: string, amount: number]>;
  replaceAll: Op<[plan: Plan]>;
  startFresh: Op<[]>;
};

export type PlanOperationName = keyof PlanOperations;
export type ParamsOf<N extends PlanOperationName> = PlanOperations[N]['params'];
export type ResultOf<N extends PlanOperationName> = PlanOperations[N]['result'];

/** The names of each operation's parameters, which the core takes as named arguments. */
export const parameterNames: { [N in PlanOperationName]: string[] } = {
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
  addJournal: ['input'],
  updateJournal: ['entryId', 'fields'],
  removeJournal: ['entryId'],
  addList: ['name'],
  updateList: ['listId', 'fields'],
  removeList: ['listId'],
  addMotivation: ['input'],
  removeMotivation: ['keepsakeId'],
  raiseProposals: ['proposals'],
  applyChange: ['change'],
  decideProposal: ['proposalId', 'optionId'],
  settleProposal: ['proposalId', 'added', 'of'],
  approveAllProposals: [],
  completeReview: ['weekKey'],
  addPoints: ['reason', 'amount'],
  replaceAll: ['plan'],
  startFresh: [],
};

export const planOperationNames = Object.keys(parameterNames) as PlanOperationName[];

/** Positional arguments as the core's named ones; left-out arguments stay out. */
export function namedArgs(name: PlanOperationName, args: readonly unknown[]): Record<string, unknown> {
  const named: Record<string, unknown> = {};
  parameterNames[name].forEach((param, i) => {
    if (args[i] !== undefined) named[param] = args[i];
  });
  return named;
}
