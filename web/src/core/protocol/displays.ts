// The words and few rules of the gauge, badges, arrows, chips and charts. Each
// command takes plain values and never reads the plan.
import type { DateKey, FaceName, Trend, WeekKey } from './records';
import type { ScoreView } from './scores';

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

/**
 * `whole`: 73; `number`: the app's number form, one decimal under 100;
 * `feeling`: the feeling's word ("Good"); `money`: an amount ("$40").
 */
export type ValueFormat = 'whole' | 'number' | 'feeling' | 'money';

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
