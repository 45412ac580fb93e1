// Every operation that changes the plan, with its parameters in the order the
// pages pass them. The core runs a command of the same name with these
// parameters as named arguments and answers {patch, result}.
import type { StoreCommands } from '../core/protocol';

type A<N extends keyof StoreCommands> = StoreCommands[N]['args'];

/** Each operation's parameters in the order the pages pass them; their types are the core command's. */
export type PlanOperationParams = {
  setProfile: [fields: A<'setProfile'>['fields']];
  setSettings: [fields: A<'setSettings'>['fields']];
  setReflection: [key: string, value: A<'setReflection'>['value']];
  setGoalLine: [key: string, text: string];
  setAssessment: [key: string, value: number];
  setStyle: [key: string, value: number];
  setPersonality: [key: string, value: number];
  markScorecardSetUp: [scorecardId: A<'markScorecardSetUp'>['scorecardId']];
  completeOnboarding: [];
  setScorecard: [scorecardId: A<'setScorecard'>['scorecardId'], changes: A<'setScorecard'>['changes']];
  addGoalFromDraft: [draft: A<'addGoalFromDraft'>['draft'], options?: A<'addGoalFromDraft'>['options']];
  updateGoal: [goalId: string, fields: A<'updateGoal'>['fields']];
  setGoalState: [goalId: string, state: A<'setGoalState'>['state']];
  reorderGoals: [scorecardId: A<'reorderGoals'>['scorecardId'], ids: string[]];
  setGoalHelps: [goalId: string, ids: string[]];
  setGoalSupports: [goalId: string, link?: A<'setGoalSupports'>['link']];
  removeGoal: [goalId: string];
  addMeasure: [goalId: string, fields: A<'addMeasure'>['fields']];
  updateMeasure: [measureId: string, fields: A<'updateMeasure'>['fields']];
  removeMeasure: [measureId: string];
  checkIn: [measureId: string, value: number, date?: string, note?: string];
  removeCheckIn: [checkInId: string];
  addAction: [goalId: string, input: A<'addAction'>['input']];
  updateAction: [actionId: string, fields: A<'updateAction'>['fields']];
  removeAction: [actionId: string];
  toggleActionDone: [actionId: string, date?: string];
  addMeDo: [input: A<'addMeDo'>['input']];
  updateMeDo: [meDoId: string, fields: A<'updateMeDo'>['fields']];
  removeMeDo: [meDoId: string];
  toggleMeDo: [meDoId: string];
  addJournal: [input: A<'addJournal'>['input']];
  updateJournal: [entryId: string, fields: A<'updateJournal'>['fields']];
  removeJournal: [entryId: string];
  addList: [name: string];
  updateList: [listId: string, fields: A<'updateList'>['fields']];
  removeList: [listId: string];
  addMotivation: [input: A<'addMotivation'>['input']];
  removeMotivation: [keepsakeId: string];
  raiseProposals: [proposals: A<'raiseProposals'>['proposals']];
  applyChange: [change: A<'applyChange'>['change']];
  decideProposal: [proposalId: string, optionId?: string];
  settleProposal: [proposalId: string, added: number, of: number];
  approveAllProposals: [];
  completeReview: [weekKey: string];
  addPoints: [reason: string, amount: number];
  replaceAll: [plan: A<'replaceAll'>['plan']];
  startFresh: [];
};

export type PlanOperationName = keyof PlanOperationParams;
export type ParamsOf<N extends PlanOperationName> = PlanOperationParams[N];
export type ResultOf<N extends PlanOperationName> = StoreCommands[N]['value']['result'];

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
