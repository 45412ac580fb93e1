// Score views (core/scoring/views.h) and the reading every page shows of a
// score (core/views/reading.h).
import type { DateKey, FaceName, ScorecardId, Trend } from './records';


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

/** A score as every page shows it: the view with its face and words, one form for all. */
export type Reading = {
  view: ScoreView;
  face: FaceName;
  /** The face word, "So far this week" or "No check-in yet". */
  word: string;
  /** 73% or "No score yet". */
  scoreText: string;
  sentence: string;
  provisional: boolean;
};

export type ScoreCommands = {
  /** Score views of `plan`, or of the open plan when it is absent. */
  scores: { args: { plan?: unknown; today?: DateKey; weeks?: number }; value: Scores };
};
