// Making goals (core/api/drafting_commands.cpp): the sentence reader, topic
// tags, measure drafts as typed, the SMART report, first-step ideas, the
// library dialog's search, the goal builder's card and the measure dialog.
import type { DateKey, GoalDraft, MeasureKind, MeasurePeriod, MeasureRole, MeasureSpec, Rhythm, ScorecardId } from './records';

/** A way to know as typed: numbers held as the text in the fields. */
export type MeasureDraft = {
  /** Tells rows of one page apart ("mf0", "mf1", ...); the page makes it. */
  key: string;
  kind: MeasureKind;
  role: MeasureRole;
  label: string;
  unit: string;
  period: MeasurePeriod;
  /** As typed; empty for none. */
  target: string;
  start: string;
};

/** One sentence per field that still needs something; empty when the draft is ready. */
export type MeasureProblems = { label?: string; unit?: string; target?: string; start?: string };

/** What the measure form shows for a draft. */
export type MeasureFormFacts = {
  problems: MeasureProblems;
  problemCount: number;
  /** The face (1 to 5) a feeling target picks; null below 20. */
  face: number | null;
  /** A limit read as exactly zero: the form asks how many there are now. */
  zeroLimit: boolean;
  /** "4 days per week": the target in words, once only the label (if anything) is missing. */
  readsAs: string | null;
};

/** A measure as the core converts a draft: its target is null while it is not a number. */
export type ConvertedMeasure = {
  kind: MeasureKind;
  role: MeasureRole;
  label: string;
  unit: string;
  period: MeasurePeriod;
  target: number | null;
  start?: number;
};

/** The goal builder's card as typed. */
export type GoalCard = {
  scorecardId: ScorecardId;
  alsoIn: ScorecardId[];
  area: string;
  name: string;
  want: string;
  why: string;
  weeks: number;
  rhythm: Rhythm;
  measures: MeasureDraft[];
  /** Empty for none. */
  firstAction: string;
  libraryId?: string;
};

/** The goal card's SMART input: the card's texts, length, rhythm and measures (numbers as typed). */
export type SmartCard = Pick<GoalCard, 'name' | 'want' | 'why' | 'area' | 'weeks' | 'rhythm'> & {
  measures: Omit<MeasureDraft, 'key'>[];
};

export type SmartLetter = 'specific' | 'measurable' | 'achievable' | 'relevant' | 'timeBound';

export type SmartReport = {
  /** Always five, in SMART order. */
  lines: { letter: SmartLetter; word: string; ok: boolean; text: string }[];
  /** Lines met, 0 to 5. */
  score: number;
  summary: string;
};

export type NewGoalView = {
  /** Three sentences to try. */
  examples: string[];
  /** Today plus 7 × weeks days. */
  endDate: DateKey;
  /** "Mar 3" */
  endLabel: string;
  /** The lengths offered, the card's own among them, shortest first. */
  lengths: { weeks: number; label: string }[];
  /** One per way to know, in card order. */
  measures: { key: string; title: string; form: MeasureFormFacts }[];
  nameProblem: string | null;
  listProblem: string | null;
  problemCount: number;
  /** "2 things above still need filling in."; empty without problems. */
  problemsLine: string;
  /** The scorecard already has six active goals. */
  laterNotice: string | null;
  /** Said when the goal was saved to Later. */
  laterToast: string;
  /** At most three first steps. */
  ideas: string[];
  smart: SmartReport;
  /** What "Save goal" hands to addGoalFromDraft; null while something is missing. */
  draft: GoalDraft | null;
};

export type MeasureDialogView = {
  adding: boolean;
  /** "Edit how I'll know" or "Add another way to know", when the caller gives none. */
  title: string;
  sub: string;
  draft: MeasureDraft;
  /** A stored measure keeps its kind and role. */
  lockKind: boolean;
  /** The goal's end date. */
  endDate: DateKey;
  changeHint: string | null;
  removable: boolean;
  /** Why the measure cannot be removed. */
  keepReason: string | null;
  /** "Save changes" or "Add to goal". */
  saveLabel: string;
  /** "Saved" or "Added to this goal". */
  savedToast: string;
};

export type LibraryList = {
  /** The size of the whole library. */
  total: number;
  /** The scorecard's matches (in the area, when one is chosen), in library order. */
  rows: { id: string; name: string; want: string; area: string; target: string }[];
  /** With no row: the other scorecards where the same search finds goals, and how many. */
  elsewhere: { scorecardId: ScorecardId; count: number }[];
};

export type DraftingCommands = {
  /** The whole goal draft the reader makes of one sentence; never fails. */
  readGoalSentence: { args: { sentence: string; scorecardId?: ScorecardId; today?: DateKey }; value: GoalDraft };
  /** The topic tags of any text, strongest first. */
  sentenceTopicTags: { args: { text: string; scorecardId?: ScorecardId }; value: string[] };
  smartReport: { args: { card: SmartCard; today?: DateKey }; value: SmartReport };
  newMeasureDraft: { args: { key: string; kind?: MeasureKind; role?: MeasureRole }; value: MeasureDraft };
  /** A stored measure, or a draft's, as typed text. */
  measureDraftOf: { args: { key: string; measure: MeasureSpec }; value: MeasureDraft };
  /** The draft with another kind and that kind's unit, period, target and start. */
  withKind: { args: { draft: MeasureDraft; kind: MeasureKind }; value: MeasureDraft };
  measureDraftProblems: { args: { draft: MeasureDraft }; value: MeasureProblems };
  measureOfDraft: { args: { draft: MeasureDraft }; value: ConvertedMeasure };
  measureForm: { args: { draft: MeasureDraft; endDate?: DateKey }; value: MeasureFormFacts };
  firstStepIdeas: { args: { libraryId?: string; name: string; want: string; scorecardId: ScorecardId }; value: string[] };
  libraryList: { args: { query: string; scorecardId: ScorecardId; area?: string; today?: DateKey }; value: LibraryList };
  /** A blank card for the scorecard (Healthy Me without one); of the open plan, whose areas it takes. */
  freshGoalCard: { args: { scorecardId?: ScorecardId }; value: GoalCard };
  /** The goal builder's view of the card; `scorecardId` is the one the page was opened for. */
  newGoal: { args: { card: GoalCard; scorecardId?: ScorecardId; today?: DateKey }; value: NewGoalView };
  measureDialog: { args: { goalId: string; measureId?: string; today?: DateKey }; value: MeasureDialogView };
};
