// The Reports page in one answer (core/views/reports.h): where the plan is
// tilting, every section computed by the core on each draw.
import type { DateKey, FaceName, ScorecardId, Trend } from './records';
import type { Reading } from './scores';

export type ReportsTile = {
  label: string;
  value: string;
  /** Longer than 12 characters: written in text style rather than large. */
  long: boolean;
  /** Only "All of me" shows a face. */
  face: FaceName | null;
  note: string;
};

export type ReportsGridRow = {
  goalId: string;
  /** On the goal's first measure row only. */
  goalName: string | null;
  measureId: string;
  measure: string;
  /** "What I do" or "What I get" */
  role: string;
  target: string;
  lastWeek: string;
  face: FaceName;
  status: string;
  scoreText: string;
  /** Null while the measure has fewer than two scored weeks ("New"). */
  change: { points: number; direction: Trend } | null;
};

export type ReportsGridGroup = { id: ScorecardId; name: string; hue: string; rows: ReportsGridRow[] };

export type ReportsCard = {
  id: ScorecardId;
  name: string;
  hue: string;
  reading: Reading;
  spoken: string;
  series: (number | null)[];
};

export type ReportsMover = { goalId: string; name: string; line: string; reading: Reading; move: number };

export type CheckInColumn = {
  label: string;
  count: number;
  /** Percent of the chart's height. */
  bar: number;
  /** Its count is written above it. */
  marked: boolean;
  /** "3 check-ins" */
  tip: string;
  spoken: string;
};

export type ReportsView = {
  hasActiveGoal: boolean;
  review: 'done' | 'notYet' | 'ready';
  reviewLine: string;
  tiles: ReportsTile[];
  balance: {
    week: string;
    answer: string;
    line: string | null;
    tilting: boolean;
    items: { id: ScorecardId; name: string; hue: string; score: number | null }[];
  };
  overall: { reading: Reading; empty: string | null; labels: string[]; series: (number | null)[]; floor: number };
  grid: ReportsGridGroup[];
  weekLabels: string[];
  firstDate: string;
  lastDate: string;
  cards: ReportsCard[];
  movers: ReportsMover[];
  checkIns: { lastWeek: number; change: number | null; changeText: string | null; columns: CheckInColumn[] };
};

export type ReportsCommands = {
  /** The Reports page in one answer. */
  reports: { args: { today?: DateKey }; value: ReportsView };
};
