// Turning numbers into SVG coordinates for the score displays. Pure
// functions only: what a score means comes from the core.
import type { FaceName } from '../core/protocol';

export type Point = { x: number; y: number };

const round2 = (n: number) => Math.round(n * 100) / 100;
const clamp = (n: number, low: number, high: number) => Math.min(high, Math.max(low, n));

// ---------------------------------------------------------------- gauge
// A 200 by 118 box; the half circle's centre is (100, 100), its radius 82.
export const gaugeBox = { width: 200, height: 118, cx: 100, cy: 100, r: 82 } as const;

export function gaugeHeight(width: number): number {
  return (width * gaugeBox.height) / gaugeBox.width;
}

/** 0 sits at the left end, 50 at the top, 100 at the right end. */
export function gaugePoint(score: number): Point {
  const angle = Math.PI * (1 - score / 100);
  return { x: gaugeBox.cx + gaugeBox.r * Math.cos(angle), y: gaugeBox.cy - gaugeBox.r * Math.sin(angle) };
}

/** The arc from one score to another, clockwise over the top. */
export function gaugeArc(from: number, to: number): string {
  const a = gaugePoint(from);
  const b = gaugePoint(to);
  return `M ${round2(a.x)} ${round2(a.y)} A ${gaugeBox.r} ${gaugeBox.r} 0 0 1 ${round2(b.x)} ${round2(b.y)}`;
}

/** Bands part by 1.1 score units at every inner edge, never at the two ends. */
export const bandGap = 1.1;
export function bandSpan(from: number, to: number): [number, number] {
  return [from > 0 ? from + bandGap : from, to < 100 ? to - bandGap : to];
}

/** Faded when there is no score; the score's own band stands out. */
export function bandOpacity(band: FaceName, scoreFace: FaceName | null, provisional: boolean): number {
  if (scoreFace === null || scoreFace === 'none') return 0.28;
  if (band !== scoreFace) return 0.34;
  return provisional ? 0.6 : 1;
}

/** Degrees to turn the upright needle: -90 points at 0, 90 at 100. */
export function needleAngle(score: number): number {
  return -90 + score * 1.8;
}

// ---------------------------------------------------------------- sparkline and chart lines

/**
 * Splits values into runs of consecutive numbers: a null breaks the line.
 * `x` and `y` place index and value.
 */
export function runsOf(
  values: readonly (number | null)[],
  x: (index: number) => number,
  y: (value: number) => number,
): Point[][] {
  const runs: Point[][] = [];
  let current: Point[] = [];
  values.forEach((value, index) => {
    if (value === null || !Number.isFinite(value)) {
      if (current.length) runs.push(current);
      current = [];
      return;
    }
    current.push({ x: round2(x(index)), y: round2(y(value)) });
  });
  if (current.length) runs.push(current);
  return runs;
}

/** Maps a value between min and max to a y from `bottom` (min) to `top` (max). */
export function valueY(value: number, min: number, max: number, top: number, bottom: number): number {
  const span = max === min ? 1 : max - min;
  return bottom - ((clamp(value, Math.min(min, max), Math.max(min, max)) - min) / span) * (bottom - top);
}

export const sparkInset = 4;

export type SparkGeometry = { runs: Point[][]; last: Point | null };

export function sparkGeometry(
  values: readonly (number | null)[],
  width: number,
  height: number,
  min: number,
  max: number,
): SparkGeometry {
  const inset = sparkInset;
  const count = values.length;
  const x = (i: number) => (count === 1 ? width / 2 : inset + (i * (width - 2 * inset)) / (count - 1));
  const y = (v: number) => valueY(v, min, max, inset, height - inset);
  const runs = runsOf(values, x, y);
  const lastRun = runs[runs.length - 1];
  return { runs, last: lastRun ? lastRun[lastRun.length - 1]! : null };
}

export function linePath(points: readonly Point[]): string {
  return points.map((p, i) => `${i === 0 ? 'M' : 'L'} ${p.x} ${p.y}`).join(' ');
}

/** The run's line closed down to `bottom`, for a soft fill under it. */
export function areaPath(points: readonly Point[], bottom: number): string {
  if (points.length < 2) return '';
  const first = points[0]!;
  const last = points[points.length - 1]!;
  return `${linePath(points)} L ${last.x} ${bottom} L ${first.x} ${bottom} Z`;
}

// ---------------------------------------------------------------- line chart

export const chartMargin = { top: 14, right: 16, bottom: 26, left: 40 } as const;
export const chartMinWidth = 240;
export const chartFirstWidth = 600;

export type ChartFrame = {
  width: number;
  height: number;
  plotWidth: number;
  plotHeight: number;
  x: (index: number) => number;
  y: (value: number) => number;
};

export function chartFrame(width: number, height: number, count: number, min: number, max: number): ChartFrame {
  const m = chartMargin;
  const plotWidth = Math.max(1, width - m.left - m.right);
  const plotHeight = Math.max(1, height - m.top - m.bottom);
  return {
    width,
    height,
    plotWidth,
    plotHeight,
    x: (i) => m.left + (count <= 1 ? plotWidth / 2 : (i * plotWidth) / (count - 1)),
    y: (v) => valueY(v, min, max, m.top, m.top + plotHeight),
  };
}

/** The chart's width: its place's, at least 240, 600 until measured. */
export function chartWidth(measured: number | null): number {
  return measured === null ? chartFirstWidth : Math.max(chartMinWidth, measured);
}

export type AxisLabel = { index: number; anchor: 'start' | 'middle' | 'end' };

/**
 * Which week labels fit along the bottom without colliding: the last one,
 * then every step backwards. The first is anchored at its start, the last at
 * its end.
 */
export function axisLabels(labels: readonly string[], plotWidth: number): AxisLabel[] {
  const count = labels.length;
  if (count === 0) return [];
  const longest = Math.max(...labels.map((label) => label.length));
  const labelWidth = Math.max(64, longest * 6.4 + 18);
  const fits = Math.max(2, Math.floor(plotWidth / labelWidth));
  const step = Math.max(1, Math.ceil(count / fits));
  const shown: AxisLabel[] = [];
  for (let index = count - 1; index >= 0; index -= step) {
    // A lone week sits in the middle of the plot, so its label does too.
    const anchor = count === 1 ? 'middle' : index === count - 1 ? 'end' : index === 0 ? 'start' : 'middle';
    shown.unshift({ index, anchor });
  }
  return shown;
}

/** Points on every value up to 16 weeks; beyond that only the last. */
export function pointsOnEveryValue(count: number): boolean {
  return count <= 16;
}

/** The index nearest to a pointer's x, kept within range. */
export function nearestIndex(x: number, plotWidth: number, count: number): number {
  if (count <= 1) return 0;
  const index = Math.round(((x - chartMargin.left) / plotWidth) * (count - 1));
  return clamp(index, 0, count - 1);
}

/** The tip sits right of the point, or left of it beyond 70% of the width. */
export function tipSide(x: number, width: number): 'right' | 'left' {
  return x > width * 0.7 ? 'left' : 'right';
}

/** Where a target's label goes: above its line, or below when the line is near the top. */
export function targetLabelBelow(y: number): boolean {
  return y - chartMargin.top < 10;
}

// ---------------------------------------------------------------- reading one week by keyboard

/**
 * The index a key moves a selection to: Left or Down one back, Right or Up
 * one forward, Home the first, End the last; `null` for Escape (clears);
 * `undefined` for a key the chart does not use.
 */
export function keyStep(key: string, selected: number | null, count: number): number | null | undefined {
  if (count === 0) return undefined;
  const at = selected ?? count - 1;
  switch (key) {
    case 'ArrowLeft':
    case 'ArrowDown':
      return Math.max(0, at - 1);
    case 'ArrowRight':
    case 'ArrowUp':
      return Math.min(count - 1, at + 1);
    case 'Home':
      return 0;
    case 'End':
      return count - 1;
    case 'Escape':
      return null;
    default:
      return undefined;
  }
}

// ---------------------------------------------------------------- bars and rings

/** A scored week's bar, in percent of the column: never thinner than 4. */
export function weekBarHeight(score: number): number {
  return clamp(Math.max(4, score), 0, 100);
}

/** A balance bar's fill, in percent of the track: never thinner than 3. */
export function balanceFill(score: number): number {
  return clamp(Math.max(3, score), 0, 100);
}

/** A calendar cell's shade: 0.25 for nothing much, 1 for a full day. */
export function dayShade(value: number): number {
  return 0.25 + 0.75 * clamp(value, 0, 1);
}

export type RingGeometry = { r: number; circumference: number; dash: number };

/** The arc of a ring: its value, kept between 0 and 1, of the full circle. */
export function ringGeometry(value: number, size: number, stroke: number): RingGeometry {
  const r = Math.max(0, (size - stroke) / 2);
  const circumference = 2 * Math.PI * r;
  const share = Number.isFinite(value) ? clamp(value, 0, 1) : 0;
  return { r, circumference, dash: share * circumference };
}
