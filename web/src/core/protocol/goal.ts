// The goal page in one answer (core/views/goal.h), and what its forms say
// about what was typed (core/views/goal_forms.h).
import type { ValueFormat } from './displays';
import type { DateKey, FaceName, GoalState, MeasureKind, ScorecardId, Trend } from './records';
import type { Reading } from './scores';

export type GoalScorecardChip = { id: ScorecardId; text: string };

export type GoalChartSeries = {
  id: string;
  name: string;
  values: (number | null)[];
  tone: 'brand' | 'ink' | 'muted';
  dashed: boolean;
  fill: boolean;
};

export type GoalChart = {
  measureId: string;
  role: 'do' | 'get';
  kind: MeasureKind;
  label: string;
  /** The target in words: "4 days per week". */
  phrase: string;
  /** A one-time thing: "Done on Jan 5" once done ... */
  doneOn: string | null;
  /** ... else "Not done yet, 30 days left". */
  notDone: string | null;
  /** Every other kind: the chart, empty for a one-time thing. */
  series: GoalChartSeries[];
  height: number;
  min: number;
  max: number;
  target: number;
  format: ValueFormat;
  /** Written right after each value: " kg", " steps a day". */
  unit: string;
  description: string;
  /** While no week of the chart has a value. */
  empty: string | null;
};

export type GoalWay = {
  measureId: string;
  role: 'do' | 'get';
  kind: MeasureKind;
  label: string;
  /** What the row shows on its right: this week so far, not done yet, or the face of the score. */
  badge: 'soFar' | 'notDone' | 'score';
  reading: Reading;
  phrase: string;
  /** "Last week", or "Where it stands" for a one-time thing. */
  lastTitle: string;
  last: string;
  /** The way the number moved, toned by the way the score moved; none for a one-time thing. */
  trend: { direction: Trend | null; good: boolean | null } | null;
  thisWeek: string | null;
};

export type GoalCalendarDay = { date: DateKey; value: number | null; title: string; future: boolean };

export type GoalCalendar = {
  measureId: string;
  /** "8 weeks" */
  weeksText: string;
  description: string;
  weeks: { label: string; days: GoalCalendarDay[] }[];
  /** The first Monday's short date. */
  from: string;
  /** "Today", or the last Sunday's short date. */
  to: string;
  facts: { title: string; text: string }[];
  /** Shown under the vocabulary's check-in label. */
  checkInFact: string;
  streak: string | null;
  key: string[];
};

export type GoalActionRow = {
  actionId: string;
  text: string;
  kind: 'habit' | 'task';
  checked: boolean;
  spoken: string;
  line: string;
  note: string | null;
  link: string | null;
  host: string | null;
};

export type GoalHelpChip = { goalId: string; name: string; pressed: boolean };

export type GoalJournalEntry = {
  entryId: string;
  mood: number | null;
  /** The face a feeling of that level reads as. */
  moodFace: FaceName;
  moodTitle: string | null;
  felt: string | null;
  day: string;
  text: string;
  link: string | null;
  host: string | null;
};

export type GoalWhy = {
  /** "Dec 7 to Dec 13" */
  week: string;
  score: number | null;
  summary: string;
  business: string;
  rows: {
    measureId: string;
    label: string;
    result: string;
    score: number | null;
    scoreText: string;
    /** The share of the goal's score, 0 to 1. */
    weight: number;
    everyday: string;
    business: string;
  }[];
};

export type GoalFoundView = {
  found: true;
  goalId: string;
  name: string;
  state: GoalState;
  ended: boolean;
  /** Six other goals of its scorecard are active: making it active is refused. */
  activeFull: boolean;
  where: {
    scorecardId: ScorecardId;
    scorecardName: string;
    area: string;
    /** "2 of 3", for an active goal. */
    rank: string | null;
    alsoIn: GoalScorecardChip[];
  };
  notice: { desk: string; phone: string; refused: string } | null;
  checkInMeasureId: string | null;
  pace: {
    reading: Reading;
    headline: string;
    showStatus: boolean;
    soFar: string | null;
    change: { level: boolean; words: string } | null;
    detail: string | null;
    daysLeft: number;
    totalDays: number;
    ends: string;
    want: string | null;
    why: string | null;
    checkIn: string;
  };
  timeToEvaluate: boolean;
  adjustRoute: boolean;
  lowerTargetMeasureId: string | null;
  /** "Time to evaluate", while `timeToEvaluate`. */
  evaluate: GoalEvaluate | null;
  /** "Adjust the route", while `adjustRoute`. */
  adjust: GoalAdjust | null;
  hasMeasures: boolean;
  progress: { note: string; labels: string[]; charts: GoalChart[] };
  ways: { lastWeek: string; rows: GoalWay[] };
  calendar: GoalCalendar | null;
  actions: GoalActionRow[];
  /** Ideas for a new Me Action, at most six. */
  actionIdeas: string[];
  connections: {
    state: 'active' | 'alone' | 'inactive';
    note: string | null;
    groupLabel: string;
    helps: GoalHelpChip[];
    helpedBy: GoalHelpChip[];
    supports: string | null;
  };
  journal: GoalJournalEntry[];
  why: GoalWhy;
  settings: {
    subtitle: string;
    areas: string[];
    homeName: string;
    homeChip: string;
    others: GoalScorecardChip[];
    alsoHint: string;
    stands: string;
    refused: string;
  };
  moveDate: { subtitle: string; start: DateKey; choices: { weeks: number; label: string; date: DateKey }[] };
};

export type GoalView = GoalFoundView | { found: false; goalId: string };

/** A waiting course correction's option, or a hand-made change without one. */
export type GoalAdjust = {
  text: string;
  proposalId: string | null;
  options: { id: string; label: string; description: string; approveSpoken: string; toast: string }[];
  choices: { action: 'action' | 'moveDate' | 'lowerTarget'; label: string; line: string }[];
};

export type GoalEvaluate = {
  text: string;
  average: number | null;
  face: FaceName;
  /** Each way to know against its target. */
  lines: string[];
  /** The toast after "I got there". */
  doneToast: string;
};

export type GoalCommands = {
  goal: { args: { goalId: string; today?: DateKey }; value: GoalView };
  /** The settings' problems (null when none), or the end date's hint. */
  goalSettingsCheck: {
    args: { goalId: string; name: string; endDate: string; today?: DateKey };
    value: { name: string | null; endDate: string | null; endHint: string | null };
  };
  /** A new end date's problem, or its hint. */
  goalMoveDateCheck: {
    args: { goalId: string; endDate: string; today?: DateKey };
    value: { problem: string | null; hint: string | null; moved: string | null };
  };
  /** A Me Action's problems, and its link written out in full to keep. */
  meActionCheck: {
    args: { text: string; link?: string };
    value: { text: string | null; link: string | null; href: string | null };
  };
};
