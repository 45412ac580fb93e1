// The displays draw the example plan's real scores, computed by the
// WebAssembly core, the way the pages hand them over.
import { render, type ComponentChild } from 'preact';
import { act } from 'preact/test-utils';
import { afterAll, afterEach, beforeAll, describe, expect, it } from 'vitest';
import { callModule, useCore } from '../core/core';
import { coreBuilt, startNodeCore } from '../core/node-core';
import type { ArgsOf, CommandName, ValueOf } from '../core/protocol';
import type { CoreModule } from '../core/wasm-module';
import {
  BalanceBars,
  ChangeLine,
  DaysLeftRing,
  Gauge,
  LineChart,
  Sparkline,
  ViewBadge,
  WeekBars,
} from './index';

const today = '2026-12-15';
const root = document.createElement('div');
document.body.append(root);
let core: CoreModule;

function ask<C extends CommandName>(command: C, args: ArgsOf<C>): ValueOf<C> {
  const answer = callModule(core, command, args);
  if (!answer.ok) throw new Error(answer.error);
  return answer.value;
}

function draw(node: ComponentChild): HTMLElement {
  act(() => render(node, root));
  return root;
}

const scored = (values: (number | null)[]) => values.filter((v) => v !== null).length;

describe.skipIf(!coreBuilt())('the displays draw the example plan', () => {
  beforeAll(async () => {
    const started = await startNodeCore();
    if (!started.ok) throw new Error(started.error);
    core = started.value;
    useCore(core);
    ask('openExamplePlan', { today });
  });
  afterAll(() => useCore(null));
  afterEach(() => act(() => render(null, root)));

  it('has scores to draw', () => {
    const { plan, scorecards } = ask('scores', { today });
    expect(scored(plan.series)).toBeGreaterThan(4);
    expect(Object.values(scorecards).filter((view) => view.score !== null).length).toBeGreaterThan(1);
  });

  it('reads the whole plan on the gauge as Home says it', () => {
    const { view, scoreText } = ask('home', { today }).plan.reading;
    const gauge = draw(<Gauge score={view.score} provisional={view.provisional} label="All of me" />);
    const faceWord = ask('faceBadgeWords', { score: view.score }).word;
    const expected = view.score === null ? 'No score yet' : `All of me: ${scoreText}, ${faceWord}`;
    expect(gauge.querySelector('svg')!.getAttribute('aria-label')).toBe(
      view.provisional ? `${expected}, this week so far` : expected,
    );
    expect(gauge.querySelector('.gauge__needle') !== null).toBe(view.score !== null);
  });

  it('charts the plan week by week under the short dates of its weeks', () => {
    const { plan } = ask('scores', { today });
    const weeks = ask('weekLabels', { today });
    expect(weeks).toHaveLength(plan.series.length);
    const chart = draw(
      <LineChart
        labels={weeks.map((w) => w.short)}
        series={[{ id: 'plan', name: 'Overall score', values: plan.series, fill: true }]}
        min={ask('sparkFloor', { series: [plan.series] })}
        target={70}
        targetLabel=""
        unit="%"
        description="Overall score each week for the last 12 weeks"
      />,
    );
    const spoken = chart.querySelector('.line-chart__plot')!.getAttribute('aria-label')!;
    expect(spoken.startsWith('Overall score each week for the last 12 weeks. ')).toBe(true);
    for (const week of weeks) expect(spoken).toContain(`${week.short}: `);
    expect(chart.querySelectorAll('.line-chart__point')).toHaveLength(scored(plan.series));
  });

  it('draws each scorecard as week bars, a badge and its change', () => {
    const { scorecards } = ask('home', { today });
    const { scorecards: views } = ask('scores', { today });
    const weeks = ask('weekLabels', { today });
    for (const card of scorecards) {
      const view = views[card.id];
      const drawn = draw(
        <div>
          <ViewBadge view={view} showScore />
          <ChangeLine view={view} />
          <WeekBars
            labels={weeks.map((w) => w.short)}
            scores={view.series}
            description={`${card.name}, score each week for the last 12 weeks`}
          />
        </div>,
      );
      expect(drawn.querySelectorAll('.week-bars__bar')).toHaveLength(scored(view.series));
      expect(drawn.querySelectorAll('.week-bars__missing')).toHaveLength(view.series.length - scored(view.series));
      const badge = drawn.querySelector('.face-badge')!.textContent!;
      if (view.score !== null) expect(badge).toContain(card.reading.scoreText);
      if (view.score !== null && !view.provisional) expect(drawn.querySelector('.change-line')).not.toBeNull();
    }
  });

  it('balances the four scorecards as their readings say', () => {
    const { scorecards } = ask('home', { today });
    const bars = draw(
      <BalanceBars
        items={scorecards.map((card) => ({ scorecardId: card.id, name: card.name, score: card.reading.view.score }))}
      />,
    );
    const values = [...bars.querySelectorAll('.balance-bars__value')].map((v) => v.textContent);
    expect(values).toEqual(
      scorecards.map((card) => (card.reading.view.score === null ? 'Not yet' : card.reading.scoreText)),
    );
  });

  it('draws a sparkline for every measure on one shared floor', () => {
    const { measures } = ask('scores', { today });
    const series = Object.values(measures).map((view) => view.series);
    const floor = ask('sparkFloor', { series });
    expect(floor % 20).toBe(0);
    for (const values of series) {
      const spark = draw(<Sparkline values={values} label="A way to know" min={floor} />);
      expect(spark.querySelector('.sparkline__empty') === null).toBe(scored(values) > 0);
    }
  });

  it('rings the days left of each goal', () => {
    // The same example the core holds open, built for the same day.
    const plan = ask('examplePlan', { today });
    for (const goal of plan.goals.filter((g) => g.state === 'active')) {
      const { pace } = ask('goalWords', { goalId: goal.id, today });
      const ring = draw(<DaysLeftRing daysLeft={pace.daysLeft} totalDays={pace.totalDays} />).querySelector('.ring')!;
      expect(ring.getAttribute('aria-label')).toMatch(new RegExp(`^${pace.daysLeft} days? left of ${pace.totalDays.toLocaleString('en-US')}$`));
    }
  });
});
