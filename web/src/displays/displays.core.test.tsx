// Each display drawn with the real core's words, as a screen reader and a
// sighted user would meet it.
import { render, type ComponentChild } from 'preact';
import { act } from 'preact/test-utils';
import { afterAll, afterEach, beforeAll, describe, expect, it } from 'vitest';
import { useCore } from '../core/core';
import { coreBuilt, startNodeCore } from '../core/node-core';
import type { ScoreView } from '../core/protocol';
import {
  BalanceBars,
  ChangeLine,
  DayCalendar,
  DaysLeftRing,
  FaceBadge,
  Gauge,
  LineChart,
  PointsChip,
  Ring,
  Sparkline,
  TrendArrow,
  ViewBadge,
  ViewFace,
  WeekBars,
} from './index';

const root = document.createElement('div');
document.body.append(root);

function draw(node: ComponentChild): HTMLElement {
  act(() => render(node, root));
  return root;
}

function fire(target: Element, event: Event) {
  act(() => {
    target.dispatchEvent(event);
  });
}

const spoken = (element: Element | null) => element?.getAttribute('aria-label');

function view(fields: Partial<ScoreView>): ScoreView {
  return { score: null, provisional: false, previous: null, delta: null, trend: null, series: [], soFar: null, ...fields };
}

describe.skipIf(!coreBuilt())('the score displays', () => {
  beforeAll(async () => {
    const started = await startNodeCore();
    if (!started.ok) throw new Error(started.error);
    useCore(started.value);
  });
  afterAll(() => useCore(null));
  afterEach(() => act(() => render(null, root)));

  describe('Gauge', () => {
    it('draws a faded gauge without a needle for no score', () => {
      const gauge = draw(<Gauge score={null} label="Healthy Me" />).querySelector('svg.gauge')!;
      expect(spoken(gauge)).toBe('No score yet');
      expect(gauge.querySelector('.gauge__needle')).toBeNull();
      const bands = [...gauge.querySelectorAll('.gauge__band')];
      expect(bands).toHaveLength(5);
      expect(bands.every((band) => band.getAttribute('opacity') === '0.28')).toBe(true);
    });

    it('reads 39.6 in the slipping band while the needle points at 39.6', async () => {
      const gauge = draw(<Gauge score={39.6} label="Healthy Me" />).querySelector('svg.gauge')!;
      expect(spoken(gauge)).toBe('Healthy Me: 40%, Slipping');
      const strong = [...gauge.querySelectorAll('.gauge__band')].filter((b) => b.getAttribute('opacity') === '1');
      expect(strong.map((b) => b.getAttribute('data-face'))).toEqual(['slipping']);
      // Drawn at 0 first, then swung to the score on the next frame.
      const needle = () => (gauge.querySelector('.gauge__needle') as SVGElement).style.transform;
      expect(needle()).toBe('rotate(-90deg)');
      await act(() => new Promise<void>((done) => requestAnimationFrame(() => done())));
      expect(needle()).toMatch(/^rotate\(-18\.7\d*deg\)$/);
    });

    it('draws a week under way in lighter ink with its band softened', () => {
      const gauge = draw(<Gauge score={92} provisional />).querySelector('svg.gauge')!;
      expect(spoken(gauge)).toBe('92%, Great, this week so far');
      expect(gauge.querySelector('.gauge__needle')!.getAttribute('fill')).toBe('var(--ink-3)');
      expect(gauge.querySelector('.gauge__band[data-face="great"]')!.getAttribute('opacity')).toBe('0.6');
    });

    it('scales its box to the width asked for', () => {
      const gauge = draw(<Gauge score={100} width={300} />).querySelector('svg.gauge')!;
      expect(gauge.getAttribute('height')).toBe('177');
      expect(spoken(gauge)).toBe('100%, Great');
    });
  });

  describe('badges and faces', () => {
    it('shows the face word, and the score when asked', () => {
      const badge = draw(<FaceBadge score={74.5} showScore />).querySelector('.face-badge')!;
      expect(badge.getAttribute('data-face')).toBe('good');
      expect(badge.textContent).toBe('Good75%');
      expect(badge.querySelector('svg')!.getAttribute('aria-hidden')).toBe('true');
    });

    it('says no check-in yet for no score, without a score', () => {
      const badge = draw(<FaceBadge score={null} showScore />).querySelector('.face-badge')!;
      expect(badge.getAttribute('data-face')).toBe('none');
      expect(badge.textContent).toBe('No check-in yet');
    });

    it('shows this week so far without a face yet', () => {
      const soFar = view({ score: 88, provisional: true, soFar: 88 });
      expect(draw(<ViewBadge view={soFar} showScore />).querySelector('.face-badge')!.textContent).toBe('88% so far');
      const face = draw(<ViewFace view={soFar} size={34} />).querySelector('svg.face')!;
      expect(face.getAttribute('data-face')).toBe('none');
      expect(spoken(face)).toBe('This week so far');
    });

    it('names a completed week by its face', () => {
      const face = draw(<ViewFace view={view({ score: 64 })} />).querySelector('svg.face')!;
      expect(face.getAttribute('data-face')).toBe('soso');
      expect(spoken(face)).toBe('So-so');
    });
  });

  describe('trend marks and change chips', () => {
    it.each([
      [null, true, 'No trend yet', undefined],
      ['up', true, 'Up, good', 'good'],
      ['down', true, 'Down, good', 'good'],
      ['down', false, 'Down, not good', 'bad'],
      ['up', null, 'Up', 'level'],
      ['level', true, 'Level', 'level'],
    ] as const)('an arrow %s with good=%s says %s', (direction, good, label, tone) => {
      const arrow = draw(<TrendArrow direction={direction} good={good} />).querySelector('.trend-arrow')!;
      expect(spoken(arrow)).toBe(label);
      expect(arrow.getAttribute('data-tone') ?? undefined).toBe(tone);
    });

    it.each([
      [7.4, '', '+7', 'good'],
      [-5, ' pts', '-5 pts', 'bad'],
      [4, '', '+4', 'level'],
      [0, '', '0', 'level'],
    ] as const)('a chip of %s with the suffix "%s" reads %s', (delta, suffix, text, tone) => {
      const chip = draw(<PointsChip delta={delta} suffix={suffix} />).querySelector('.points-chip')!;
      expect(chip.textContent).toBe(text);
      expect(chip.getAttribute('data-tone')).toBe(tone);
    });

    it('draws no chip without a delta', () => {
      expect(draw(<PointsChip delta={null} />).innerHTML).toBe('');
    });

    it('says the change since last week, a first week, or nothing while under way', () => {
      const line = draw(<ChangeLine view={view({ score: 80, previous: 68, delta: 12, trend: 'up' })} />);
      expect(spoken(line.querySelector('.trend-arrow'))).toBe('Up, good');
      expect(line.querySelector('.points-chip')!.textContent).toBe('+12');
      expect(line.querySelector('.change-line__words')!.textContent).toBe('since last week');
      expect(draw(<ChangeLine view={view({ score: 80 })} />).textContent).toBe('First week with a score');
      expect(draw(<ChangeLine view={view({ score: 80, provisional: true })} />).innerHTML).toBe('');
      expect(draw(<ChangeLine view={view({})} />).innerHTML).toBe('');
    });
  });

  describe('Sparkline', () => {
    it('draws one dot with the end marker for a single scored week', () => {
      const spark = draw(<Sparkline values={[null, null, 70]} label="Healthy Me, last 3 weeks" />).querySelector('svg')!;
      expect(spoken(spark)).toBe('Healthy Me, last 3 weeks');
      expect(spark.querySelectorAll('.sparkline__dot')).toHaveLength(1);
      expect(spark.querySelectorAll('.sparkline__end circle')).toHaveLength(2);
      expect(spark.querySelector('.sparkline__empty')).toBeNull();
    });

    it('draws a dashed middle line with no value at all', () => {
      const spark = draw(<Sparkline values={[null, null]} label="No scores" />).querySelector('svg')!;
      expect(spark.querySelector('.sparkline__empty')!.getAttribute('stroke-dasharray')).toBe('3 4');
      expect(spark.querySelector('.sparkline__end')).toBeNull();
    });
  });

  describe('LineChart', () => {
    const weeks = (n: number) => Array.from({ length: n }, (_, i) => `W${i + 1}`);
    const values = (n: number) => Array.from({ length: n }, (_, i) => 50 + i);

    it('draws points on every value for 12 weeks and only on the last for 26', () => {
      const twelve = draw(<LineChart labels={weeks(12)} series={[{ id: 'p', name: 'Overall', values: values(12) }]} description="Overall" />);
      expect(twelve.querySelectorAll('.line-chart__point')).toHaveLength(12);
      const many = draw(<LineChart labels={weeks(26)} series={[{ id: 'p', name: 'Overall', values: values(26) }]} description="Overall" />);
      const points = many.querySelectorAll('.line-chart__point');
      expect(points).toHaveLength(1);
      expect(points[0]!.classList.contains('line-chart__point--last')).toBe(true);
    });

    it('speaks every week and how to move along it', () => {
      const chart = draw(
        <LineChart
          labels={['Nov 30', 'Dec 7']}
          series={[{ id: 'p', name: 'Overall score', values: [71.6, null] }]}
          unit="%"
          description="Overall score each week"
        />,
      );
      const plot = chart.querySelector('.line-chart__plot')!;
      expect(spoken(plot)).toBe('Overall score each week. Nov 30: 72%; Dec 7: no check-in.');
      const hint = chart.querySelector(`[id="${plot.getAttribute('aria-describedby')}"]`);
      expect(hint?.textContent).toBe('Left and right arrow keys move along the chart.');
    });

    it('reads the weeks by keyboard: End selects the last, Escape clears', () => {
      const chart = draw(
        <LineChart
          labels={['Nov 30', 'Dec 7', 'Dec 14']}
          series={[{ id: 'p', name: 'Overall score', values: [60, null, 75] }]}
          unit="%"
          description="Overall"
        />,
      );
      const plot = chart.querySelector('.line-chart__plot') as HTMLElement;
      const status = () => chart.querySelector('[role="status"]')!.textContent;
      const press = (key: string) => fire(plot, new KeyboardEvent('keydown', { key, bubbles: true }));

      fire(plot, new FocusEvent('focus'));
      expect(status()).toBe('Dec 14: 75%');
      press('Home');
      expect(status()).toBe('Nov 30: 60%');
      press('ArrowRight');
      expect(status()).toBe('Dec 7: no check-in');
      expect(chart.querySelector('.line-chart__tip')!.textContent).toContain('No check-in');
      press('End');
      expect(status()).toBe('Dec 14: 75%');
      press('Escape');
      expect(status()).toBe('');
      expect(chart.querySelector('.line-chart__tip')).toBeNull();
    });

    it('reads the week nearest the pointer and lets go when it leaves', () => {
      const labels = Array.from({ length: 12 }, (_, i) => `W${i + 1}`);
      const chart = draw(<LineChart labels={labels} series={[{ id: 'p', name: 'Overall', values: values(12) }]} unit="%" description="Overall" />);
      const plot = chart.querySelector('.line-chart__plot') as HTMLElement;
      // Unmeasured, the chart is 600 wide: week 6 (index 5) sits near x = 287.
      fire(plot, new PointerEvent('pointermove', { clientX: 300, bubbles: true }));
      expect(chart.querySelector('.line-chart__tip strong')!.textContent).toBe('W6');
      expect(chart.querySelector('.line-chart__guide')).not.toBeNull();
      fire(plot, new PointerEvent('pointerleave'));
      expect(chart.querySelector('.line-chart__tip')).toBeNull();
    });

    it('draws the target only inside the range, with its label', () => {
      const series = [{ id: 'p', name: 'Overall', values: [80, 90] }];
      const inside = draw(<LineChart labels={['A', 'B']} series={series} target={70} description="Overall" />);
      expect(inside.querySelector('.line-chart__target-label')!.textContent).toBe('Target');
      const unlabelled = draw(<LineChart labels={['A', 'B']} series={series} target={70} targetLabel="" description="Overall" />);
      expect(unlabelled.querySelector('.line-chart__target line')).not.toBeNull();
      expect(unlabelled.querySelector('.line-chart__target-label')).toBeNull();
      const outside = draw(<LineChart labels={['A', 'B']} series={series} min={40} target={20} description="Overall" />);
      expect(outside.querySelector('.line-chart__target')).toBeNull();
    });

    it('names each series in a legend when there are several', () => {
      const chart = draw(
        <LineChart
          labels={['A', 'B']}
          series={[
            { id: 'me', name: 'Me', values: [1, 2] },
            { id: 'plan', name: 'Plan', values: [2, 3], dashed: true, tone: 'muted' },
          ]}
          description="Two"
        />,
      );
      const items = [...chart.querySelectorAll('.line-chart__legend li')];
      expect(items.map((li) => li.textContent)).toEqual(['Me', 'Plan']);
      expect(items[1]!.getAttribute('data-dashed')).toBe('true');
      expect(spoken(chart.querySelector('.line-chart__plot'))).toBe('Two. A: Me 1, Plan 2; B: Me 2, Plan 3.');
    });
  });

  describe('WeekBars', () => {
    it('draws a bar per scored week and a marker for missing ones', () => {
      const bars = draw(
        <WeekBars labels={['Nov 30', 'Dec 7', 'Dec 14']} scores={[64.5, null, 100]} description="Healthy Me, score each week" />,
      );
      expect(spoken(bars.querySelector('.week-bars__plot'))).toBe(
        'Healthy Me, score each week. Nov 30: 65%, Dec 7: no check-in, Dec 14: 100%',
      );
      expect([...bars.querySelectorAll('.week-bars__bar')].map((b) => b.getAttribute('data-face'))).toEqual(['soso', 'great']);
      expect(bars.querySelectorAll('.week-bars__missing')).toHaveLength(1);
    });

    it('shows the week a key moves to', () => {
      const bars = draw(<WeekBars labels={['Nov 30', 'Dec 7']} scores={[null, 3]} description="Scores" />);
      const plot = bars.querySelector('.week-bars__plot') as HTMLElement;
      fire(plot, new FocusEvent('focus'));
      expect(bars.querySelector('.week-bars__tip')!.textContent).toBe('Dec 7 3%');
      fire(plot, new KeyboardEvent('keydown', { key: 'ArrowLeft', bubbles: true }));
      expect(bars.querySelector('[role="status"]')!.textContent).toBe('Nov 30: No check-in');
      // A low score still shows a bar a user can see.
      expect(bars.querySelector('.week-bars__bar')!.getAttribute('height')).toBe('4');
    });
  });

  describe('BalanceBars', () => {
    it('fills by score in its face colour, and says "Not yet" without one', () => {
      const bars = draw(
        <BalanceBars
          items={[
            { scorecardId: 'healthy', name: 'Healthy Me', score: 88.4 },
            { scorecardId: 'money', name: 'Money and Me', score: null },
          ]}
        />,
      ).querySelector('.balance-bars')!;
      expect(spoken(bars)).toBe('Balance: Healthy Me 88%, Money and Me no score');
      const rows = [...bars.querySelectorAll('.balance-bars__row')];
      expect(rows.map((row) => row.querySelector('.balance-bars__value')!.textContent)).toEqual(['88%', 'Not yet']);
      expect(rows[0]!.querySelector('.balance-bars__fill')!.getAttribute('fill')).toBe('var(--face-great)');
      expect(rows[1]!.querySelector('.balance-bars__fill')).toBeNull();
      expect(rows[1]!.getAttribute('data-sc')).toBe('money');
    });
  });

  describe('rings', () => {
    it('says the days left of the whole, one day or many', () => {
      const ring = draw(<DaysLeftRing daysLeft={1} totalDays={30} />).querySelector('.ring')!;
      expect(spoken(ring)).toBe('1 day left of 30');
      expect(ring.querySelector('.ring__centre')!.textContent).toBe('1day left');
      const ended = draw(<DaysLeftRing daysLeft={0} totalDays={0} />).querySelector('.ring')!;
      expect(spoken(ended)).toBe('0 days left of 0');
    });

    it('draws no arc at 0 and a full one past 1', () => {
      expect(draw(<Ring value={0} label="Nothing yet" />).querySelector('.ring__arc')).toBeNull();
      const full = draw(<Ring value={2} label="All of it" />).querySelector('.ring__arc')!;
      const [dash, gap] = full.getAttribute('stroke-dasharray')!.split(' ').map(Number);
      expect(dash).toBeCloseTo(gap!, 6);
    });
  });

  describe('DayCalendar', () => {
    it('heads the days Monday first and marks filled, empty and future days apart', () => {
      const calendar = draw(
        <DayCalendar
          description="Check-ins, last week"
          weeks={[
            [
              { date: '2026-12-14', value: 1, title: 'Dec 14: 2 check-ins' },
              { date: '2026-12-15', value: null, title: 'Dec 15: none' },
              { date: '2026-12-16', value: null, title: 'Dec 16', future: true },
            ],
          ]}
        />,
      ).querySelector('svg.day-calendar')!;
      expect(spoken(calendar)).toBe('Check-ins, last week');
      expect([...calendar.querySelectorAll('.day-calendar__weekday')].map((d) => d.textContent)).toEqual([
        'MondayM', 'TuesdayT', 'WednesdayW', 'ThursdayT', 'FridayF', 'SaturdayS', 'SundayS',
      ]);
      const days = [...calendar.querySelectorAll('.day-calendar__day')];
      expect(days.map((d) => d.getAttribute('data-state'))).toEqual(['filled', 'empty', 'future']);
      expect(days[0]!.querySelector('title')!.textContent).toBe('Dec 14: 2 check-ins');
      expect(days[0]!.querySelector('rect')!.getAttribute('fill-opacity')).toBe('1');
    });
  });
});
