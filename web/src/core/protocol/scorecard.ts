// One scorecard in full (core/views/scorecard.h): the page's every word and
// figure, with what last week's score is made of.
import type { DateKey, ScorecardId, Trend } from './records';
import type { Reading } from './scores';

export type ScorecardPick = { goalId: string; name: string; reading: Reading };

export type ScorecardFigure = {
  label: string;
  value: string;
  /** "Week before: 4", "A week ago: 1 of 2", "No week before yet" */
  before: string;
  /** The change mark; null when there is no week before. */
  change: Trend | null;
  changeText: string | null;
};

export type ScorecardGoalRow = {
  goalId: string;
  name: string;
  area: string;
  /** Position, 1 first. */
  rank: number;
  /** " of 3" */
  rankOf: string;
  rankTitle: string;
  reading: Reading;
  /** 0 to 1 */
  ring: number;
  ringLabel: string;
  target: string;
  status: string;
  daysLeft: number;
  totalDays: number;
  journal: number;
  journalLabel: string;
  journalTitle: string;
  dragLabel: string;
  upLabel: string;
  downLabel: string;
};

export type ScorecardOtherGoal = {
  goalId: string;
  name: string;
  line: string;
  /** "Make active: {name}" (Later only) */
  makeActive: string;
  reading: Reading;
};

/** Templates with {goal}, {n} and {m} for the ranking's spoken announcements. */
export type ScorecardAnnouncements = {
  instructions: string;
  pickUp: string;
  over: string;
  drop: string;
  putBack: string;
  cancel: string;
  unknownGoal: string;
};

export type ScorecardWhyRow = {
  goalId: string;
  name: string;
  score: number | null;
  scoreText: string;
  weight: number;
  share: number;
  /** Score times share: the rows add up to the score. */
  points: number;
  pulledDown: boolean;
  everyday: string;
  business: string;
};

export type ScorecardWhy = {
  week: string;
  score: number | null;
  summary: string;
  business: string;
  pulledDown: string | null;
  rows: ScorecardWhyRow[];
};

export type ScorecardView = {
  id: ScorecardId;
  name: string;
  /** The name, with the business name in brackets when business terms are on. */
  title: string;
  question: string;
  areas: string[];
  hue: string;
  businessTerms: boolean;
  hasGoals: boolean;
  full: boolean;
  addFirst: string;
  scoreLabel: string;
  reading: Reading;
  /** The face's meaning, shown in bold before the sentence, for a completed week. */
  meaning: string | null;
  sentence: string | null;
  adjust: boolean;
  best: ScorecardPick | null;
  attention: ScorecardPick | null;
  figures: ScorecardFigure[];
  goalsTitle: string;
  goalsCount: string;
  onlyAlso: string | null;
  hint: string | null;
  goals: ScorecardGoalRow[];
  alsoIn: ScorecardOtherGoal[];
  announce: ScorecardAnnouncements;
  chart: {
    empty: string | null;
    labels: string[];
    lastSix: (number | null)[];
    sixBefore: (number | null)[];
    floor: number;
    label: string;
    note: string | null;
  };
  effort: {
    title: string;
    total: string;
    rows: { area: string; goals: string; count: number; bar: number | null }[];
  };
  laterCount: string;
  fullLine: string | null;
  later: ScorecardOtherGoal[];
  doneCount: string;
  done: ScorecardOtherGoal[];
  why: ScorecardWhy;
};

export type ScorecardCommands = {
  /** One scorecard in full. */
  scorecard: { args: { id: ScorecardId; today?: DateKey }; value: ScorecardView };
};
