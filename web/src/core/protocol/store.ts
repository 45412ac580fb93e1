// Every operation on the open plan is one command named as the operation. With
// no open plan the answer is the error "No plan is open."; an argument of the
// wrong type is an error naming it, and nothing changes. An id that names no
// record changes nothing but `updatedAt`.
import type { CoachingCommands } from './coaching';
import type { ReviewStepsCommands } from './review-steps';
import type { StartStepsCommands } from './start-steps';
import type { PlanFacts } from './keeping';
import type {
  Change,
  CheckIn,
  DateKey,
  Goal,
  GoalDraft,
  GoalState,
  JournalEntry,
  Keepsake,
  MeAction,
  MeDo,
  Measure,
  Plan,
  PlanList,
  ListLine,
  PointsEntry,
  Profile,
  Proposal,
  ScorecardId,
  Settings,
  SupportsLink,
  Time,
  WeekKey,
} from './records';

/** The top-level fields of a plan that hold lists of records with ids. */
export type PlanListName =
  | 'goals'
  | 'measures'
  | 'checkIns'
  | 'actions'
  | 'meDos'
  | 'journal'
  | 'lists'
  | 'motivation'
  | 'proposals'
  | 'points';

/**
 * What one operation changed. `set` holds top-level fields written whole
 * (after `replaceAll` and `startFresh`, every field, lists included); `unset`
 * names fields removed. Per list: `removed` ids go; a `put` record whose id
 * the list holds replaces it in place, a new one goes at the end, or at the
 * front of `journal`, `motivation` and `proposals` in the order of `put`;
 * `order` (the list's full id order) comes only when the order changed in any
 * other way. `at` gives a new record's index in the finished list (placed in
 * ascending order, after everything else), when it stands inside the list:
 * a removal undone puts each record back where it stood. Empty parts are left
 * out.
 */
export type Patch = {
  set?: Partial<Plan>;
  unset?: string[];
  lists?: Partial<
    Record<
      PlanListName,
      { removed?: string[]; put?: Record<string, unknown>[]; order?: string[]; at?: Record<string, number> }
    >
  >;
};

/** The answer of every store operation, with the facts of the plan it left. */
export type StoreAnswer<R = null> = { patch: Patch; result: R; facts: PlanFacts };

/**
 * Fields laid over a record, as a spread would: each replaces the field of the
 * same name. null removes an optional field; the id never changes. Fields that
 * would leave the record invalid are an error and change nothing.
 */
export type Fields<T> = { [K in keyof T]?: T[K] | null } & { [field: string]: unknown };

export type Decision = 'none' | 'dismissed' | 'stale' | 'approved';

export type Op<A, R = null> = { args: A; value: StoreAnswer<R> };

export type StoreCommands = {
  /**
   * Seeds the random numbers new ids are made of (1 when never seeded). The
   * page seeds it from the browser's random source at start; tests seed it
   * for repeatable ids.
   */
  seedIds: { args: { seed: number }; value: null };
  /** Fixes the time the store stamps and makes ids with; null frees it. */
  setClock: { args: { now: Time | null }; value: null };
  /** The whole open plan. */
  plan: { args: Record<string, never>; value: Plan };
} & StoreOperations;

/** The store's operations on the open plan. */
export type StoreOperations = {
  setProfile: Op<{ fields: Fields<Profile> }>;
  setSettings: Op<{ fields: Fields<Settings> }>;
  setReflection: Op<{ key: string; value: string | number }>;
  setGoalLine: Op<{ key: string; text: string }>;
  setAssessment: Op<{ key: string; value: number }>;
  setStyle: Op<{ key: string; value: number }>;
  setPersonality: Op<{ key: string; value: number }>;
  markScorecardSetUp: Op<{ scorecardId: ScorecardId }>;
  completeOnboarding: Op<Record<string, never>>;
  setScorecard: Op<{
    scorecardId: ScorecardId;
    changes: { name?: string; question?: string; areas?: string[]; hue?: string };
  }>;

  addGoalFromDraft: Op<{ draft: GoalDraft; options?: { state?: GoalState; startDate?: DateKey } }, Goal>;
  updateGoal: Op<{ goalId: string; fields: Fields<Goal> }>;
  setGoalState: Op<{ goalId: string; state: GoalState }>;
  reorderGoals: Op<{ scorecardId: ScorecardId; ids: string[] }>;
  setGoalHelps: Op<{ goalId: string; ids: string[] }>;
  setGoalSupports: Op<{ goalId: string; link?: SupportsLink | null }>;
  removeGoal: Op<{ goalId: string }>;

  /** null when the goal does not exist. */
  addMeasure: Op<{ goalId: string; fields: Omit<Measure, 'id' | 'goalId'> }, Measure | null>;
  updateMeasure: Op<{ measureId: string; fields: Fields<Measure> }>;
  removeMeasure: Op<{ measureId: string }>;
  /** null when the measure does not exist. */
  checkIn: Op<{ measureId: string; value: number; date?: DateKey; note?: string }, CheckIn | null>;
  removeCheckIn: Op<{ checkInId: string }>;

  /** null when the goal does not exist. */
  addAction: Op<
    {
      goalId: string;
      input: {
        text: string;
        kind: 'habit' | 'task';
        repeat?: 'daily' | 'weekly';
        dueDate?: DateKey;
        link?: string;
        note?: string;
      };
    },
    MeAction | null
  >;
  updateAction: Op<{ actionId: string; fields: Fields<MeAction> }>;
  removeAction: Op<{ actionId: string }>;
  toggleActionDone: Op<{ actionId: string; date?: DateKey }>;

  addMeDo: Op<{ input: MeDoInput }, MeDo>;
  /** The form's fields laid over the Me Do, cleaned as addMeDo cleans them; its tick stays. */
  editMeDo: Op<{ meDoId: string; input: MeDoInput }>;
  updateMeDo: Op<{ meDoId: string; fields: Fields<MeDo> }>;
  removeMeDo: Op<{ meDoId: string }>;
  toggleMeDo: Op<{ meDoId: string }>;

  addJournal: Op<
    { input: { date?: DateKey; text: string; goalId?: string; link?: string; mood?: number } },
    JournalEntry
  >;
  updateJournal: Op<{ entryId: string; fields: Fields<JournalEntry> }>;
  removeJournal: Op<{ entryId: string }>;
  addList: Op<{ name: string }, PlanList>;
  updateList: Op<{ listId: string; fields: Fields<PlanList> }>;
  removeList: Op<{ listId: string }>;
  /** The new line (text trimmed, at most 200 characters), or null for a blank text or a missing list. */
  addListLine: Op<{ listId: string; text: string }, ListLine | null>;
  /** A name left blank becomes "New list". */
  finishListName: Op<{ listId: string }>;
  addMotivation: Op<{ input: { kind: 'quote' | 'link' | 'note'; text: string; link?: string } }, Keepsake>;
  removeMotivation: Op<{ keepsakeId: string }>;

  /** Not a commit: `updatedAt` stays. Proposals whose key the plan holds are skipped. */
  raiseProposals: Op<{ proposals: Proposal[] }>;
  /** true when the change took effect. */
  applyChange: Op<{ change: Change }, boolean>;
  /** "approved" with an `open` change: the page navigates to its route. */
  decideProposal: Op<{ proposalId: string; optionId?: string }, Decision>;
  settleProposal: Op<{ proposalId: string; added: number; of: number }>;
  /** How many took effect and how many no longer fitted, whether a check-in nudge was approved, and the toast. */
  approveAllProposals: Op<Record<string, never>, { approved: number; stale: number; checkIn: boolean; toast: string }>;

  completeReview: Op<{ weekKey: WeekKey }>;
  addPoints: Op<{ reason: string; amount: number }, PointsEntry>;

  /** Checked and migrated; a sample plan is kept as it is, any other is stamped. */
  replaceAll: Op<{ plan: unknown }>;
  startFresh: Op<Record<string, never>>;
};

/** Every operation that changes the open plan: the store's methods (src/store/plan-operations.ts). */
/** The Me Do form's fields; blank optional texts are left out by the core. */
export type MeDoInput = {
  item: string;
  description?: string;
  start?: DateKey;
  due?: DateKey;
  priority?: number;
  scorecards?: ScorecardId[];
  goalId?: string;
  motivation?: string;
  ifNot?: string;
};

export type PlanOperations = StoreOperations & CoachingCommands & ReviewStepsCommands & StartStepsCommands;
