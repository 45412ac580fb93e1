// The score displays: every score in the app is drawn with these.
import './displays.css';

export { Gauge, type GaugeProps } from './Gauge';
export { ViewFace, type ViewFaceProps } from './ViewFace';
export { FaceBadge, BadgePill, type FaceBadgeProps } from './FaceBadge';
export { ViewBadge, type ViewBadgeProps } from './ViewBadge';
export { useViewColour } from './ViewColour';
export { TrendArrow, ArrowMark, type TrendArrowProps } from './TrendArrow';
export { PointsChip, ChipMark, type PointsChipProps } from './PointsChip';
export { ChangeLine, type ChangeLineProps } from './ChangeLine';
export { Sparkline, type SparklineProps } from './Sparkline';
export { FittedSparkline, type FittedSparklineProps } from './FittedSparkline';
export { useSparkFloor } from './spark-floor';
export { LineChart, type LineChartProps, type ChartSeries, type ChartTone } from './LineChart';
export { WeekBars, type WeekBarsProps } from './WeekBars';
export { DayCalendar, type DayCalendarProps, type CalendarDay } from './DayCalendar';
export { BalanceBars, type BalanceBarsProps, type BalanceItem } from './BalanceBars';
export { Ring, type RingProps } from './Ring';
export { DaysLeftRing, type DaysLeftRingProps } from './DaysLeftRing';
export { faceColour } from './use-display-words';
