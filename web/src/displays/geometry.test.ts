import { describe, expect, it } from 'vitest';
import {
  axisLabels,
  bandOpacity,
  bandSpan,
  chartFrame,
  chartWidth,
  gaugeArc,
  gaugePoint,
  keyStep,
  nearestIndex,
  needleAngle,
  ringGeometry,
  runsOf,
  sparkGeometry,
  targetLabelBelow,
  tipSide,
  valueY,
  weekBarHeight,
  balanceFill,
  dayShade,
} from './geometry';

const near = (a: number, b: number) => expect(a).toBeCloseTo(b, 6);

describe('gauge', () => {
  it('puts 0 at the left end, 50 at the top and 100 at the right end', () => {
    const left = gaugePoint(0);
    const top = gaugePoint(50);
    const right = gaugePoint(100);
    near(left.x, 18);
    near(left.y, 100);
    near(top.x, 100);
    near(top.y, 18);
    near(right.x, 182);
    near(right.y, 100);
  });

  it('points the needle at the unrounded score', () => {
    expect(needleAngle(0)).toBe(-90);
    expect(needleAngle(50)).toBe(0);
    expect(needleAngle(100)).toBe(90);
    // 39.6 reads as slipping, but the needle stays just short of the 40 line.
    expect(needleAngle(39.6)).toBeCloseTo(-18.72, 6);
  });

  it('parts the bands at their inner edges only', () => {
    expect(bandSpan(0, 40)).toEqual([0, 38.9]);
    expect(bandSpan(40, 60)).toEqual([41.1, 58.9]);
    expect(bandSpan(86, 100)).toEqual([87.1, 100]);
  });

  it('draws a band clockwise over the top', () => {
    expect(gaugeArc(0, 100)).toBe('M 18 100 A 82 82 0 0 1 182 100');
  });

  it.each([
    ['no score fades every band', 'good', null, false, 0.28],
    ['the score face stands out', 'good', 'good', false, 1],
    ['a week under way is softer', 'good', 'good', true, 0.6],
    ['other bands recede', 'off', 'good', false, 0.34],
    ['other bands recede while under way too', 'off', 'good', true, 0.34],
  ] as const)('band strength: %s', (_, band, face, provisional, opacity) => {
    expect(bandOpacity(band, face, provisional)).toBe(opacity);
  });
});

describe('sparkline', () => {
  it('sets a single value in the middle', () => {
    const { runs, last } = sparkGeometry([50], 132, 40, 0, 100);
    expect(runs).toEqual([[{ x: 66, y: 20 }]]);
    expect(last).toEqual({ x: 66, y: 20 });
  });

  it('breaks the line at missing weeks', () => {
    const values = [60, 62, null, null, 70, 71, 72, 73, 74, 75, 76, 77];
    const { runs, last } = sparkGeometry(values, 132, 40, 0, 100);
    expect(runs.map((run) => run.length)).toEqual([2, 8]);
    expect(runs[0]![0]!.x).toBe(4);
    expect(last!.x).toBe(128);
  });

  it('ends on the last run, even when later weeks are missing', () => {
    const { last } = sparkGeometry([80, 90, null], 132, 40, 0, 100);
    expect(last).toEqual({ x: 66, y: 7.2 });
  });

  it('has nothing to draw without a value', () => {
    expect(sparkGeometry([], 132, 40, 0, 100)).toEqual({ runs: [], last: null });
    expect(sparkGeometry([null, null], 132, 40, 0, 100)).toEqual({ runs: [], last: null });
  });

  it('keeps values between min and max and never divides by an empty span', () => {
    expect(valueY(150, 0, 100, 4, 36)).toBe(4);
    expect(valueY(-20, 0, 100, 4, 36)).toBe(36);
    expect(valueY(40, 40, 40, 4, 36)).toBe(36);
    expect(valueY(50, 40, 60, 4, 36)).toBe(20);
  });

  it('skips values that are not numbers', () => {
    expect(runsOf([1, Number.NaN, 2], (i) => i, (v) => v)).toEqual([[{ x: 0, y: 1 }], [{ x: 2, y: 2 }]]);
  });
});

describe('line chart', () => {
  it('is as wide as its place, at least 240, and 600 before it is measured', () => {
    expect(chartWidth(null)).toBe(600);
    expect(chartWidth(180)).toBe(240);
    expect(chartWidth(700)).toBe(700);
  });

  it('spreads the weeks across the plot inside its margins', () => {
    const frame = chartFrame(600, 220, 12, 0, 100);
    expect(frame.plotWidth).toBe(544);
    expect(frame.x(0)).toBe(40);
    expect(frame.x(11)).toBe(584);
    expect(frame.y(100)).toBe(14);
    expect(frame.y(0)).toBe(194);
    expect(chartFrame(600, 220, 1, 0, 100).x(0)).toBe(312);
  });

  it('thins the week labels so they never collide, always keeping the last', () => {
    const labels = Array.from({ length: 26 }, (_, i) => `Wk ${i + 1}`);
    const shown = axisLabels(labels, 544);
    // "Wk 26" needs 64 px: 8 fit, so every 4th label from the last.
    expect(shown.map((l) => l.index)).toEqual([1, 5, 9, 13, 17, 21, 25]);
    expect(shown[shown.length - 1]!.anchor).toBe('end');
    expect(shown[0]!.anchor).toBe('middle');
  });

  it('anchors the first label at its start when it is drawn', () => {
    const shown = axisLabels(['Nov 30', 'Dec 7', 'Dec 14'], 544);
    expect(shown).toEqual([
      { index: 0, anchor: 'start' },
      { index: 1, anchor: 'middle' },
      { index: 2, anchor: 'end' },
    ]);
    expect(axisLabels(['Dec 14'], 544)).toEqual([{ index: 0, anchor: 'middle' }]);
    expect(axisLabels([], 544)).toEqual([]);
  });

  it('shows at least two labels however narrow the plot', () => {
    const labels = Array.from({ length: 12 }, (_, i) => `Week of Dec ${i + 1}`);
    expect(axisLabels(labels, 100).map((l) => l.index)).toEqual([5, 11]);
  });

  it('selects the week nearest the pointer, kept within range', () => {
    expect(nearestIndex(40, 544, 12)).toBe(0);
    expect(nearestIndex(70, 544, 12)).toBe(1);
    expect(nearestIndex(5, 544, 12)).toBe(0);
    expect(nearestIndex(900, 544, 12)).toBe(11);
    expect(nearestIndex(300, 544, 1)).toBe(0);
  });

  it('puts the tip left of the point beyond 70% of the width', () => {
    expect(tipSide(420, 600)).toBe('right');
    expect(tipSide(421, 600)).toBe('left');
  });

  it('writes the target label below its line near the top', () => {
    expect(targetLabelBelow(20)).toBe(true);
    expect(targetLabelBelow(24)).toBe(false);
  });

  it.each([
    ['ArrowLeft', 5, 4],
    ['ArrowDown', 0, 0],
    ['ArrowRight', 5, 6],
    ['ArrowUp', 11, 11],
    ['Home', 5, 0],
    ['End', 0, 11],
    ['Escape', 5, null],
    ['ArrowLeft', null, 10],
    ['Enter', 5, undefined],
  ] as const)('%s from %s goes to %s', (key, from, to) => {
    expect(keyStep(key, from, 12)).toBe(to);
  });

  it('ignores keys when there is nothing to read', () => {
    expect(keyStep('End', null, 0)).toBeUndefined();
  });
});

describe('bars, cells and rings', () => {
  it('never draws a scored bar too thin to see', () => {
    expect(weekBarHeight(0)).toBe(4);
    expect(weekBarHeight(73)).toBe(73);
    expect(weekBarHeight(130)).toBe(100);
    expect(balanceFill(1)).toBe(3);
    expect(balanceFill(100)).toBe(100);
  });

  it('shades a day from a quarter to full', () => {
    expect(dayShade(0)).toBe(0.25);
    expect(dayShade(1)).toBe(1);
    expect(dayShade(3)).toBe(1);
    expect(dayShade(-1)).toBe(0.25);
  });

  it('draws the ring share of its circle, kept between 0 and 1', () => {
    const half = ringGeometry(0.5, 56, 6);
    expect(half.r).toBe(25);
    expect(half.dash).toBeCloseTo(half.circumference / 2, 6);
    expect(ringGeometry(1.4, 56, 6).dash).toBeCloseTo(half.circumference, 6);
    expect(ringGeometry(-1, 56, 6).dash).toBe(0);
    expect(ringGeometry(Number.NaN, 56, 6).dash).toBe(0);
  });
});
