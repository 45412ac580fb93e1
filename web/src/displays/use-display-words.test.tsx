// Which core the displays ask, and what they do when it cannot answer.
import { render, type ComponentChild } from 'preact';
import { act } from 'preact/test-utils';
import { afterEach, describe, expect, it } from 'vitest';
import { AppContext, type AppServices } from '../app/app-context';
import { fakeCore } from '../app/fake-core';
import type { ScoreView } from '../core/protocol';
import { BalanceBars, ChangeLine, DaysLeftRing, FaceBadge, Gauge, LineChart, TrendArrow, WeekBars } from './index';

const root = document.createElement('div');
afterEach(() => act(() => render(null, root)));

function draw(node: ComponentChild): HTMLElement {
  act(() => render(node, root));
  return root;
}

const view: ScoreView = { score: 80, provisional: false, previous: 70, delta: 10, trend: 'up', series: [70, 80], soFar: null };

describe('display words', () => {
  it('come from the app core when the display is drawn inside the app', () => {
    const core = fakeCore({
      trendWords: { ok: true, value: { direction: 'up', tone: 'good', label: 'Up, good' } },
    });
    const services = { core } as unknown as AppServices;
    const drawn = draw(
      <AppContext.Provider value={services}>
        <TrendArrow direction="up" good />
      </AppContext.Provider>,
    );
    expect(core.calls).toEqual([{ command: 'trendWords', args: { direction: 'up', good: true, label: '' } }]);
    expect(drawn.querySelector('.trend-arrow')!.getAttribute('aria-label')).toBe('Up, good');
  });

  it('are asked again only when the values change', () => {
    const core = fakeCore({ faceBadgeWords: { ok: true, value: { face: 'good', word: 'Good', scoreText: null, title: 'Good' } } });
    const services = { core } as unknown as AppServices;
    const badge = (score: number) => (
      <AppContext.Provider value={services}>
        <FaceBadge score={score} />
      </AppContext.Provider>
    );
    draw(badge(75));
    draw(badge(75));
    expect(core.calls).toHaveLength(1);
    draw(badge(76));
    expect(core.calls).toHaveLength(2);
  });

  it('leave a display drawn, not broken, when no core can answer', () => {
    const drawn = draw(
      <div>
        <Gauge score={50} />
        <FaceBadge score={50} />
        <ChangeLine view={view} />
        <LineChart labels={['A']} series={[{ id: 'a', name: 'A', values: [1] }]} description="A chart" />
        <WeekBars labels={['A']} scores={[1]} description="Bars" />
        <BalanceBars items={[{ scorecardId: 'healthy', name: 'Healthy Me', score: 50 }]} />
        <DaysLeftRing daysLeft={3} totalDays={10} />
      </div>,
    );
    expect(drawn.querySelector('svg.gauge')!.getAttribute('aria-hidden')).toBe('true');
    // The charts still say what they show.
    expect(drawn.querySelector('.line-chart__plot')!.getAttribute('aria-label')).toBe('A chart');
    expect(drawn.querySelector('.week-bars__plot')!.getAttribute('aria-label')).toBe('Bars');
  });
});
