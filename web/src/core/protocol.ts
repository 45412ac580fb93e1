// Every message between the page and the core, typed once. The core answers
// `{"ok": true, "value": ...}` or `{"ok": false, "error": "A sentence."}`.
// Plan records carry an index signature: fields this page does not know yet
// must survive a round trip, so they are kept, never stripped.

/** A local calendar day, YYYY-MM-DD. */
export type DateKey = string;
/** The DateKey of a Monday. */
export type WeekKey = DateKey;
/** Milliseconds since 1970-01-01 UTC. */
export type Time = number;

export type ScorecardId = 'healthy' | 'people' | 'money' | 'better';

export type FaceName = 'great' | 'good' | 'soso' | 'slipping' | 'off' | 'none';
export type Trend = 'up' | 'down' | 'level';

export type Hue = 'sea' | 'berry' | 'cobalt' | 'iris' | 'slate' | 'indigo' | 'orchid' | 'plum';

type Open = { [field: string]: unknown };

// ---------------------------------------------------------------- the plan

export type Plan = Open & {
  schema: 1;
  updatedAt: Time;
  profile: Profile;
  settings: Settings;
  goals: Goal[];
  measures: Measure[];
  checkIns: CheckIn[];
  actions: MeAction[];
  meDos: MeDo[];
  journal: JournalEntry[];
  lists: PlanList[];
  motivation: Keepsake[];
  proposals: Proposal[];
  points: PointsEntry[];
  reflection: Record<string, string | number>;
  goalLines?: Record<string, string>;
  assessment: Record<string, number>;
  style: Record<string, number>;
  personality: Record<string, number>;
  reviewsDone: WeekKey[];
  isSample: boolean;
  scorecards?: Partial<Record<ScorecardId, ScorecardOverride>>;
};

export type Profile = Open & {
  name: string;
  mission: string;
  vision: string;
  onboardingDone: boolean;
  scorecardsSetUp: ScorecardId[];
  createdAt: Time;
  photo?: string;
};

export type Settings = Open & {
  businessTerms: boolean;
  theme: 'system' | 'light' | 'dark';
  macCardDismissed: boolean;
};

export type Rhythm = 'daily' | 'twiceWeekly' | 'weekly';
export type GoalState = 'active' | 'later' | 'done';

export type Goal = Open & {
  id: string;
  scorecardId: ScorecardId;
  alsoIn: ScorecardId[];
  area: string;
  name: string;
  want: string;
  why: string;
  startDate: DateKey;
  endDate: DateKey;
  rhythm: Rhythm;
  rank: number;
  state: GoalState;
  libraryId?: string;
  communityId?: string;
  helps?: string[];
  supports?: SupportsLink;
  createdAt: Time;
};

export type SupportsLink = Open & {
  weId: string;
  goalId: string;
  weName: string;
  goalName: string;
};

export type MeasureKind = 'howOften' | 'howMuch' | 'stayUnder' | 'moveNumber' | 'howItFeels' | 'doneOrNot';
export type MeasureRole = 'do' | 'get';
export type MeasurePeriod = 'day' | 'week';

export type Measure = Open & {
  id: string;
  goalId: string;
  kind: MeasureKind;
  role: MeasureRole;
  label: string;
  unit: string;
  period: MeasurePeriod;
  target: number;
  start?: number;
};

export type CheckIn = Open & {
  id: string;
  measureId: string;
  date: DateKey;
  value: number;
  note?: string;
  at: Time;
};

export type MeAction = Open & {
  id: string;
  goalId: string;
  text: string;
  kind: 'habit' | 'task';
  repeat?: 'daily' | 'weekly';
  dueDate?: DateKey;
  link?: string;
  note?: string;
  doneDates: DateKey[];
  done: boolean;
  order: number;
  createdAt: Time;
};

export type MeDo = Open & {
  id: string;
  item: string;
  description?: string;
  start?: DateKey;
  due?: DateKey;
  priority: number;
  scorecards: ScorecardId[];
  goalId?: string;
  motivation?: string;
  ifNot?: string;
  done: boolean;
  doneAt?: Time;
  createdAt: Time;
};

export type JournalEntry = Open & {
  id: string;
  date: DateKey;
  text: string;
  goalId?: string;
  link?: string;
  mood?: number;
  createdAt: Time;
  editedAt?: Time;
};

export type PlanList = Open & {
  id: string;
  name: string;
  lines: ListLine[];
  createdAt: Time;
};

export type ListLine = Open & { id: string; text: string; done: boolean };

export type Keepsake = Open & {
  id: string;
  kind: 'quote' | 'link' | 'note';
  text: string;
  link?: string;
  createdAt: Time;
};

export type ProposalKind =
  | 'courseCorrection'
  | 'vitalFew'
  | 'balance'
  | 'weeklyReview'
  | 'newGoal'
  | 'checkInNudge'
  | 'evaluate';

export type Proposal = Open & {
  id: string;
  kind: ProposalKind;
  title: string;
  reason: string;
  key: string;
  options: ProposalOption[];
  goalId?: string;
  scorecardId?: ScorecardId;
  state: 'waiting' | 'approved' | 'dismissed';
  createdAt: Time;
  decidedAt?: Time;
  chosenOptionId?: string;
  partial?: { added: number; of: number };
};

export type ProposalOption = Open & { id: string; label: string; change: Change };

export type Change =
  | { type: 'addAction'; goalId: string; text: string; kind: 'habit' | 'task'; repeat?: 'daily' | 'weekly' }
  | { type: 'moveDate'; goalId: string; endDate: DateKey }
  | { type: 'setTarget'; measureId: string; target: number }
  | { type: 'addGoal'; draft: GoalDraft }
  | {
      type: 'addMeDo';
      item: string;
      scorecards: ScorecardId[];
      goalId?: string;
      priority: number;
      motivation?: string;
    }
  | { type: 'batch'; changes: Change[] }
  | { type: 'open'; route: string; id?: string }
  | { type: 'none' };

export type GoalDraft = Open & {
  scorecardId: ScorecardId;
  alsoIn?: ScorecardId[];
  area: string;
  name: string;
  want: string;
  why: string;
  weeks: number;
  rhythm: Rhythm;
  measures: MeasureDraft[];
  firstAction?: string;
  libraryId?: string;
  communityId?: string;
};

export type MeasureDraft = Open & {
  kind: MeasureKind;
  role: MeasureRole;
  label: string;
  unit: string;
  period: MeasurePeriod;
  target: number;
  start?: number;
};

export type PointsEntry = Open & { id: string; reason: string; amount: number; at: Time };

export type ScorecardOverride = Open & {
  name: string;
  question: string;
  areas: string[];
  hue: string;
};

// ---------------------------------------------------------------- scores

export type WeekResult = {
  actual: number | null;
  score: number | null;
  entries: number;
};

export type ScoreView = {
  score: number | null;
  /** True only while `score` is this week's score so far. */
  provisional: boolean;
  previous: number | null;
  delta: number | null;
  trend: Trend | null;
  /** One score per completed week, oldest first. */
  series: (number | null)[];
  soFar: number | null;
};

export type MeasureView = ScoreView & {
  results: WeekResult[];
  soFarResult: WeekResult;
  lastActual: number | null;
  prevActual: number | null;
  numberTrend: Trend | null;
};

export type Scores = {
  plan: ScoreView;
  scorecards: Record<ScorecardId, ScoreView>;
  goals: Record<string, ScoreView>;
  measures: Record<string, MeasureView>;
};

// ---------------------------------------------------------------- wording
// Pace, due and status words, and the vocabulary: the page shows these texts
// as the core gives them and never writes its own.

export type VocabularyTerm = {
  key: string;
  everyday: string;
  business: string;
  explain: string;
  example: string;
};

export type MeasureKindInfo = {
  kind: MeasureKind;
  name: string;
  /** The question the measure form asks. */
  prompt: string;
  hint: string;
  /** A new draft's values; numbers are text as typed. */
  draft: { unit: string; period: MeasurePeriod; target: string; start: string };
};

export type Vocabulary = {
  /** The 24 terms, in the order the Words section lists them. */
  terms: VocabularyTerm[];
  kinds: MeasureKindInfo[];
  rhythms: { rhythm: Rhythm; label: string }[];
  /** The lengths a goal may be given, shortest first. */
  periods: { weeks: number; label: string }[];
  /** The words of feeling levels 1 to 5, "Rough" to "Great". */
  ratings: string[];
};

export type PaceStatus = 'ahead' | 'behind' | 'onPace' | 'done' | 'none';

export type Pace = {
  status: PaceStatus;
  days: number | null;
  progress: number | null;
  daysLeft: number;
  totalDays: number;
  elapsed: number;
  /** Only with status `none` for a goal without a number to move. */
  firstWeek?: boolean;
};

/** A day in words, seen from today. */
export type DateWords = {
  key: DateKey;
  /** Jan 5 */
  short: string;
  /** January 5, 2025 */
  long: string;
  weekday: string;
  /** "Today", "Tomorrow", "Yesterday" or the short date. */
  relative: string;
  /** Week of Dec 30 */
  week: string;
};

/** A score's face and words. */
export type ScoreWords = {
  face: FaceName;
  /** The face word, "So far this week" or "No check-in yet". */
  word: string;
  /** 73% or "No score yet". */
  scoreText: string;
  sentence: string;
  provisional: boolean;
};

export type MeasureWords = {
  measureId: string;
  goalId: string;
  kind: MeasureKind;
  /** The target in words: "4 days per week". */
  target: string;
  /** Wants a check-in today. */
  due: boolean;
  /** The last value entered on the latest check-in day up to today. */
  latest: { date: DateKey; day: string; value: number } | null;
  latestText: string;
  /** This week so far: "3 of 4 days this week". */
  weekStatus: string;
  reading: ScoreWords;
};

export type GoalWords = {
  goalId: string;
  today: DateKey;
  pace: Pace;
  paceText: string;
  /** Today is later than the end date. */
  ended: boolean;
  daysLeftText: string;
  startDate: DateWords;
  endDate: DateWords;
  /** The rhythm's label: "2 times per week". */
  rhythm: string;
  reading: ScoreWords;
  measures: MeasureWords[];
};

export type DueReason = 'overdue' | 'dueToday' | 'dueSoon' | 'helpsBehindGoal' | 'highPriority';

export type RankedMeDo = {
  meDoId: string;
  urgency: number;
  reason: DueReason | null;
  reasonLabel: string | null;
  due: DateWords | null;
};

export type WordingCommands = {
  vocabulary: { args: Record<string, never>; value: Vocabulary };
  /** Pace, days left, dates and score words of one goal of the open plan. */
  goalWords: { args: { goalId: string; today?: DateKey }; value: GoalWords };
  measureWords: { args: { measureId: string; today?: DateKey }; value: MeasureWords };
  /** The measures that want a check-in today, in plan order. */
  dueCheckIns: { args: { today?: DateKey }; value: { today: DateWords; measures: MeasureWords[] } };
  /** The open Me Dos, most urgent first. */
  toDoForMe: { args: { today?: DateKey }; value: RankedMeDo[] };
  dateWords: { args: { dates: DateKey[]; today?: DateKey }; value: DateWords[] };
};

// ---------------------------------------------------------------- commands

export type Commands = {
  /** null for a valid plan, else the check's first message. */
  checkPlan: { args: { plan: unknown }; value: string | null };
  migratePlan: { args: { plan: unknown }; value: { plan: Plan; changed: boolean; facts: PlanFacts } };
  emptyPlan: { args: { now: Time }; value: Plan };
  /** Fixes the day the core takes as today; null frees it. */
  setToday: { args: { today: DateKey | null }; value: null };
  todayKey: { args: Record<string, never>; value: DateKey };
  /**
   * Seeds the random numbers new ids are made of (1 when never seeded). The
   * page seeds it from the browser's random source at start; tests seed it
   * for repeatable ids.
   */
  seedIds: { args: { seed: number }; value: null };
  /** Checks, migrates and keeps the plan as the open one; `plan` only when migration changed it. */
  openPlan: { args: { plan: unknown }; value: { changed: boolean; plan?: Plan; facts: PlanFacts } };
  /** Score views of `plan`, or of the open plan when it is absent. */
  scores: { args: { plan?: unknown; today?: DateKey; weeks?: number }; value: Scores };
} & WordingCommands & ContentCommands & DisplayCommands & FrameCommands & HomeCommands & KeepingCommands & LinkCommands;

export type CommandName = keyof Commands;
export type ArgsOf<C extends CommandName> = Commands[C]['args'];
export type ValueOf<C extends CommandName> = Commands[C]['value'];

/**
 * Commands that take one large text attached beside the request as it stands
 * (the stored plan), so it is neither written into the request nor read
 * twice by the core (`callWithText`).
 */
export type TextCommands = {
  /**
   * Start-up in one call: reads the stored text (none when null), decides with
   * `startupPlan`'s rule which plan shows, and opens it, unless it is the
   * embedded one, which the page opens itself.
   */
  openStartPlan: { args: { embedded: FactsArg | null; markerSeen: boolean }; value: StartPlan };
};
export type TextCommandName = keyof TextCommands;

export type Request<C extends CommandName = CommandName> = { command: C; args: ArgsOf<C> };

export type Result<T> = { ok: true; value: T } | { ok: false; error: string };

// ---------------------------------------------------------------- Keeping the plan
// The core reads what keeping the plan needs to know of a plan and decides
// what start-up and local saving do; the page keeps storage, timers and
// events, and hands the facts back as the core gave them.

/** What a card in the choice between two plans says about one of them. */
export type PlanCardFacts = {
  /** The trimmed name, "Nothing in it yet" or "No name yet". */
  title: string;
  /** No goals and no name: nothing worth saving as a file. */
  empty: boolean;
  /** "3 goals, 1,234 check-ins, 1 journal entry" */
  counts: string;
  /** "Last changed January 5, 2025" */
  lastChanged: string;
};

/** A plan's facts, answered beside every plan the core reads, opens or changes. */
export type PlanFacts = {
  /** When the plan was begun; plans of one lineage are versions of one plan. */
  lineage: Time;
  updatedAt: Time;
  isSample: boolean;
  /** Nothing of the user's in it yet. */
  blank: boolean;
  /** Neither a sample nor blank: never replaced without asking. */
  real: boolean;
  /** Notes or reflection answers. */
  privateParts: boolean;
  /** "{lineage}.{updatedAt}": what storage keeps of an embedded plan seen. */
  seedMarker: string;
  card: PlanCardFacts;
};

/** The facts the decisions read back; a whole PlanFacts fits. */
export type FactsArg = Pick<PlanFacts, 'lineage' | 'updatedAt' | 'isSample' | 'blank' | 'real'>;

export type StartupPlan = { put: 'stored' | 'example' | 'embedded'; ask?: 'seed' };

/** What start-up's one call read of the stored text, decided and opened. */
export type StartPlan = StartupPlan & {
  stored: 'none' | 'plan' | 'unreadable';
  /** Why the stored text is no plan this version can open. */
  problem?: string;
  storedFacts?: PlanFacts;
  /** Whether the migration changed the stored plan. */
  changed?: boolean;
  /** The stored plan as migrated, only when it changed (and is no sample); else the page reads its own text. */
  storedPlan?: Plan;
  /** The example plan, built and opened because it is the one shown. */
  example?: Plan;
  /** The facts of the plan now open; absent when the embedded plan is to be opened. */
  facts?: PlanFacts;
};

export type ChangeStep = {
  /** `ask`: ask about the new plan, and write nothing for now. */
  then: 'stop' | 'schedule' | 'ask';
  accept?: true;
  noteBlank?: true;
  endStartingOver?: true;
};

/** `clean` drops dirty without writing; `hold` writes nothing and stays dirty. */
export type WriteStep = 'nothing' | 'clean' | 'hold' | 'write';

/** The kept plan after a plan was written or read: that plan, none, or the one kept before. */
export type KeptAfter = 'plan' | 'none' | 'kept';

export type NoticeKind = 'notKept' | 'setAside' | 'backToMine' | 'example';

export type KeepingCommands = {
  /** The facts of `plan` (checked and migrated), or of the open plan when it is absent. */
  planFacts: { args: { plan?: unknown }; value: PlanFacts };
  /** Which plan start-up shows; `stored` is left out when it is a sample. */
  startupPlan: {
    args: { stored: FactsArg | null; embedded: FactsArg | null; markerSeen: boolean };
    value: StartupPlan;
  };
  keptAfter: { args: { kept: FactsArg | null; plan: FactsArg }; value: KeptAfter };
  /** What a change of the user's leads to. */
  changeStep: {
    args: {
      plan: FactsArg;
      keptLineage: Time | null;
      accepted: Time | null;
      blankLineages: Time[];
      startingOver: boolean;
      asking: boolean;
    };
    value: ChangeStep;
  };
  writeStep: { args: { dirty: boolean; plan: FactsArg; keptLineage: Time | null; asking: boolean }; value: WriteStep };
  /** Whether a plan another window wrote replaces the one here. */
  adoptsOtherWindow: {
    args: { incoming: FactsArg; current: FactsArg; dirty: boolean; choiceOpen: boolean };
    value: boolean;
  };
  /** The notices above the page, in the order they show. */
  keepingNotices: {
    args: { localOk: boolean; setAside: boolean; hasSavedPlan: boolean; isSample: boolean; routeName: string };
    value: NoticeKind[];
  };
};

// ---------------------------------------------------------------- the store's operations
// Every operation on the open plan is one command named as the operation. With
// no open plan the answer is the error "No plan is open."; an argument of the
// wrong type is an error naming it, and nothing changes. An id that names no
// record changes nothing but `updatedAt`.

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
 * other way. Empty parts are left out.
 */
export type Patch = {
  set?: Partial<Plan>;
  unset?: string[];
  lists?: Partial<Record<PlanListName, { removed?: string[]; put?: Record<string, unknown>[]; order?: string[] }>>;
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

type Op<A, R = null> = { args: A; value: StoreAnswer<R> };

export type StoreCommands = {
  /** Fixes the time the store stamps and makes ids with; null frees it. */
  setClock: { args: { now: Time | null }; value: null };
  /** The whole open plan. */
  plan: { args: Record<string, never>; value: Plan };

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
  setGoalSupports: Op<{ goalId: string; link: SupportsLink | null }>;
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

  addMeDo: Op<
    {
      input: {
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
    },
    MeDo
  >;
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
  addMotivation: Op<{ input: { kind: 'quote' | 'link' | 'note'; text: string; link?: string } }, Keepsake>;
  removeMotivation: Op<{ keepsakeId: string }>;

  /** Not a commit: `updatedAt` stays. Proposals whose key the plan holds are skipped. */
  raiseProposals: Op<{ proposals: Proposal[] }>;
  /** true when the change took effect. */
  applyChange: Op<{ change: Change }, boolean>;
  /** "approved" with an `open` change: the page navigates to its route. */
  decideProposal: Op<{ proposalId: string; optionId?: string }, Decision>;
  settleProposal: Op<{ proposalId: string; added: number; of: number }>;
  approveAllProposals: Op<Record<string, never>>;

  completeReview: Op<{ weekKey: WeekKey }>;
  addPoints: Op<{ reason: string; amount: number }, PointsEntry>;

  /** Checked and migrated; a sample plan is kept as it is, any other is stamped. */
  replaceAll: Op<{ plan: unknown }>;
  startFresh: Op<Record<string, never>>;
};

// ---------------------------------------------------------------- content: goal library, example people and plan

/** A ready-made goal: a goal draft plus its id and one or two topic tags, the main one first. */
export type LibraryGoal = {
  id: string;
  scorecardId: ScorecardId;
  area: string;
  name: string;
  want: string;
  why: string;
  weeks: number;
  rhythm: Rhythm;
  /** The first is the goal's headline way to know. */
  measures: MeasureDraft[];
  firstAction: string;
  tags: string[];
};

export type TopicTag = { tag: string; scorecardId: ScorecardId; name: string; ideas: string[] };

export type Persona = {
  id: string;
  scorecardId: ScorecardId;
  name: string;
  blurb: string;
  /** Library ids in display order. */
  goalIds: string[];
  tags: string[];
};

export type ContentCommands = {
  /** In library order; only one scorecard's when `scorecardId` is given. */
  goalLibrary: { args: { scorecardId?: ScorecardId }; value: LibraryGoal[] };
  libraryGoal: { args: { id: string }; value: LibraryGoal | null };
  /** The library goal as the draft "Add to my plan" saves, with `libraryId` set. */
  libraryDraft: { args: { id: string }; value: GoalDraft | null };
  /** In tag order, scorecard by scorecard. */
  topicTags: { args: { scorecardId?: ScorecardId }; value: TopicTag[] };
  /** A tag without a name shows with a capital first letter. */
  tagName: { args: { tag: string }; value: string };
  /** Three first-step ideas; none for an unknown tag. */
  tagIdeas: { args: { tag: string }; value: string[] };
  examplePeople: { args: { scorecardId?: ScorecardId }; value: Persona[] };
  examplePerson: { args: { id: string }; value: Persona | null };
  /** Jordan's example plan dated around today (the core's today when absent). */
  examplePlan: { args: { today?: DateKey }; value: Plan };
  /** Builds the example plan and keeps it as the open plan. */
  openExamplePlan: { args: { today?: DateKey }; value: null };
};

// ---------------------------------------------------------------- The frame
// What the frame shows around every page, decided by the core.

/** A scorecard as this plan names and colours it. */
export type ResolvedScorecard = {
  id: ScorecardId;
  name: string;
  businessName: string;
  question: string;
  areas: string[];
  blurb: string;
  hue: Hue;
  /** The hue the scorecard has when the plan leaves it as shipped. */
  builtInHue: Hue;
  /** The plan has changed it. */
  custom: boolean;
};

export type FramePerson = {
  /** The avatar: the name's first letter in capitals, "M" for no name. */
  letter: string;
  /** The profile's name, trimmed, or "My plan". */
  name: string;
  points: number;
  /** "1,251 points" */
  pointsText: string;
};

export type FrameFacts = {
  person: FramePerson;
  /** Proposals waiting in Ovrin. */
  waiting: number;
  /** The four, in scorecard order. */
  scorecards: ResolvedScorecard[];
};

export type FrameCommands = {
  frame: { args: Record<string, never>; value: FrameFacts };
};

// ---------------------------------------------------------------- Score displays
// The words and few rules of the gauge, badges, arrows, chips and charts. Each
// command takes plain values and never reads the plan.

/** How a change reads: good, bad or neither. */
export type Tone = 'good' | 'bad' | 'level';

/** A face's stretch of the 0 to 100 scale. */
export type FaceBand = { face: Exclude<FaceName, 'none'>; from: number; to: number };

export type GaugeWords = {
  face: FaceName;
  /** "Healthy Me: 73%, Good", "No score yet". */
  spoken: string;
  /** off to great, lowest first. */
  bands: FaceBand[];
};

export type BadgeWords = {
  face: FaceName;
  /** "Good", "No check-in yet", or "73% so far" for a provisional view. */
  word: string;
  /** "73%" when asked for and present. */
  scoreText: string | null;
  /** The face's spoken name. */
  title: string;
};

export type TrendWords = { direction: Trend | null; tone: Tone | null; label: string };

export type PointsChipWords = { text: string; tone: Tone };

export type ChangeLineWords =
  | { firstWeek: true; text: string }
  | { firstWeek: false; trend: TrendWords; chip: PointsChipWords; words: string };

/** `whole`: 73; `number`: the app's number form, one decimal under 100. */
export type ValueFormat = 'whole' | 'number';

export type ChartSeriesValues = { name: string; values: (number | null)[] };

export type LineChartWords = {
  spoken: string;
  /** How to read the chart by keyboard. */
  hint: string;
  /** Five grid lines from min to max. */
  grid: { value: number; text: string }[];
  /** Only when a target lies between min and max. */
  target: { value: number; label: string } | null;
  /** Per label: each series' value ("No check-in" when missing) and the live status. */
  weeks: { label: string; values: string[]; status: string }[];
};

export type WeekBarsWords = {
  spoken: string;
  weeks: { label: string; face: FaceName; text: string }[];
};

export type BalanceItemWords = { id: string; name: string; face: FaceName; value: string };

export type DaysLeftWords = {
  /** The share of the time gone, 0 to 1. */
  share: number;
  count: string;
  /** "day left" or "days left". */
  word: string;
  spoken: string;
};

/** The view fields a display reads; a whole ScoreView will do. */
export type ViewArg = Pick<ScoreView, 'score' | 'provisional' | 'delta' | 'trend'> & Partial<ScoreView>;

export type DisplayCommands = {
  gaugeWords: { args: { score: number | null; provisional?: boolean; label?: string }; value: GaugeWords };
  faceBadgeWords: { args: { score: number | null; showScore?: boolean }; value: BadgeWords };
  viewBadgeWords: { args: { view: ViewArg; showScore?: boolean }; value: BadgeWords };
  trendWords: { args: { direction: Trend | null; good?: boolean | null; label?: string }; value: TrendWords };
  /** null for a null delta. */
  pointsChipWords: { args: { delta: number | null; suffix?: string }; value: PointsChipWords | null };
  /** null when the view has no score or is provisional. */
  changeLineWords: { args: { view: ViewArg; words?: string }; value: ChangeLineWords | null };
  /** The common floor of sparklines drawn side by side. */
  sparkFloor: { args: { series: (number | null)[][] }; value: number };
  lineChartWords: {
    args: {
      description?: string;
      labels: string[];
      series: ChartSeriesValues[];
      min?: number;
      max?: number;
      target?: number | null;
      targetLabel?: string;
      format?: ValueFormat;
      unit?: string;
    };
    value: LineChartWords;
  };
  weekBarsWords: {
    args: { description?: string; labels: string[]; scores: (number | null)[] };
    value: WeekBarsWords;
  };
  balanceWords: {
    args: { items: { id: string; name: string; score: number | null }[] };
    value: { spoken: string; items: BalanceItemWords[] };
  };
  daysLeftWords: { args: { daysLeft: number; totalDays: number }; value: DaysLeftWords };
  /** Monday first. */
  calendarWords: { args: Record<string, never>; value: { weekdays: { letter: string; name: string }[] } };
  /** The completed weeks of a view's series (12 unless asked), oldest first: "Dec 7" and "Week of Dec 7". */
  weekLabels: { args: { today?: DateKey; weeks?: number }; value: { week: WeekKey; short: string; label: string }[] };
};

// ---------------------------------------------------------------- Home and check-in

/** A score with its face and words, as Home and the check-in dialog draw it. */
export type HomeReading = ScoreWords & { view: ScoreView };

export type HomeScorecard = {
  id: ScorecardId;
  name: string;
  businessName: string;
  question: string;
  hue: string;
  /** No active goal of its own and none shown here through `alsoIn`: an invitation. */
  empty: boolean;
  /** "Set up Healthy Me" */
  setUp: string;
  /** "Healthy Me, last 12 weeks" */
  sparkLabel: string;
  reading: HomeReading;
};

export type HomeToDo = {
  meDoId: string;
  item: string;
  done: boolean;
  motivation: string | null;
  /** "Due today", "Due tomorrow", "Due Jan 5"; null without a due date. */
  due: string | null;
  /** The reason's label, except for "Due today" (which the due label says). */
  chip: string | null;
};

export type HomeView = {
  today: DateKey;
  /** "Tuesday, Dec 15" */
  date: string;
  greeting: string;
  hasActiveGoal: boolean;
  plan: { title: string; subtitle: string; reading: HomeReading };
  balance: {
    title: string;
    items: { id: ScorecardId; name: string; hue: string; score: number | null }[];
    /** The scorecards are 25 or more points apart (completed weeks only). */
    apart: boolean;
    line: string | null;
  };
  /** The floor all four sparklines share, so their heights compare. */
  sparkFloor: number;
  scorecards: HomeScorecard[];
  /** The first five, most urgent first. */
  toDo: { any: boolean; empty: string; add: string; items: HomeToDo[] };
  inAction: {
    empty: string;
    streak: string;
    /** The goal with the longest run of Good weeks; `text` follows its name. */
    goalStreak: { name: string; text: string } | null;
    /** Every due check-in of the active goals, in goal order. */
    due: { measureId: string; label: string; goalName: string }[];
    habits: { actionId: string; text: string; done: boolean; rhythm: string; goalName: string }[];
  };
  focus: {
    empty: string;
    whyTerm: string;
    goals: { goalId: string; name: string; why: string; reading: HomeReading }[];
    /** "2 proposals" while some wait; null otherwise. */
    proposals: string | null;
  };
  profile: {
    name: string;
    initial: string;
    photo: string | null;
    points: string;
    missionTerm: string;
    mission: string;
  };
};

export type CheckInListState = 'ready' | 'anyway' | 'gone' | 'noGoals' | 'nothingDue';

export type CheckInRow = {
  measureId: string;
  kind: MeasureKind;
  label: string;
  /** The unit printed beside a field: "dollars" for money. */
  unit: string;
  money: boolean;
  /** The week so far (for a thing not yet done, with the days left). */
  status: string;
  /** The latest reading of a number on the move. */
  latest: number | null;
  /** "From 90 to 80 kg. Last reading on Dec 1." for a number on the move. */
  phrase: string | null;
  /** "Today: 3,500 steps" for a daily running total with check-ins on the chosen day. */
  dayTotal: string | null;
  /** Set while the chosen day is before the goal's start: nothing may be saved. */
  startsLater: string | null;
  /** A one-time thing already done. */
  done: boolean;
  /** Whether a value below zero may be saved (only a reading). */
  negative: boolean;
  quick: { value: number; text: string; spoken: string }[];
};

export type CheckInRows = {
  today: DateKey;
  /** "Tuesday, Dec 15" */
  heading: string;
  /** The earliest day a check-in may be dated. */
  earliest: DateKey;
  /** The chosen day, moved into the allowed range. */
  day: { key: DateKey; phrase: string; savedEarlier: string | null };
  faces: { level: number; word: string; value: number }[];
  groups: { goalId: string; goalName: string; scorecardName: string; rows: CheckInRow[] }[];
};

export type PlansView = {
  businessTerms: boolean;
  scorecards: {
    id: ScorecardId;
    name: string;
    businessName: string;
    hue: string;
    /** No active goal here, its own or through `alsoIn`. */
    empty: boolean;
    reading: HomeReading;
    goals: { goalId: string; name: string; reading: HomeReading }[];
    /** The text shown without active goals. */
    none: string;
    /** "2 of 6 goals active" */
    count: string;
  }[];
};

export type HomeCommands = {
  /** Home in one answer; Me Dos in `ticked` rank as if still open. */
  home: { args: { today?: DateKey; ticked?: string[] }; value: HomeView };
  /** Which measures the check-in dialog shows, asked once when it opens. */
  checkInList: {
    args: { measureId?: string | null; anyway?: boolean; today?: DateKey };
    value: { mode: 'single' | 'all'; state: CheckInListState; measureIds: string[] };
  };
  /** How each measure reads for the chosen day; measures no longer in the plan are left out. */
  checkInRows: { args: { measureIds: string[]; day?: DateKey; today?: DateKey }; value: CheckInRows };
  /** The plans page on a phone: each scorecard with its first three ranked active goals. */
  plans: { args: { today?: DateKey }; value: PlansView };
};

// ---------------------------------------------------------------- Links
// A plan's link fields are outside text: only the addresses the core names
// here are ever drawn as links; everything else is shown as plain text.

export type LinkCommands = {
  /** The address to open (http, https or mailto), or null to show the text as it stands. */
  clickableLink: { args: { link: string }; value: string | null };
};
