// Pace, due and status words, and the vocabulary: the page shows these texts
// as the core gives them and never writes its own.
import type { DateKey, MeasureKind, MeasurePeriod, Rhythm } from './records';
import type { Reading } from './scores';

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
  reading: Reading;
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
  reading: Reading;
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
