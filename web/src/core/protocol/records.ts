// The plan and its records, as the core reads and writes them
// (core/plan/records.h). Plan records carry an index signature: fields this
// page does not know yet must survive a round trip, so they are kept, never
// stripped.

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

export type Open = { [field: string]: unknown };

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
  measures: MeasureSpec[];
  firstAction?: string;
  libraryId?: string;
  communityId?: string;
};

/** A measure as a goal draft carries it: a Measure without `id` and `goalId`. */
export type MeasureSpec = Open & {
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
