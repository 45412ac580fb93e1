// The plans page against the real core: each scorecard's first three ranked
// active goals, the counts and the way to add or set up.
import { render } from 'preact';
import { act } from 'preact/test-utils';
import { afterEach, describe, expect, it } from 'vitest';
import { AppContext, type AppServices } from '../../app/app-context';
import type { CoreAccess } from '../../app/start';
import { testPlan, testToday } from '../../checkin/test-plan';
import { accessTo } from '../../core/core';
import { coreBuilt, startNodeCore } from '../../core/node-core';
import { createPlanStore, type PlanStore } from '../../store/plan-store';
import { PlansPage } from './PlansPage';

let root: HTMLElement;
let store: PlanStore;

async function show(plan = testPlan()) {
  const started = await startNodeCore();
  if (!started.ok) throw new Error(started.error);
  const module = started.value;
  const core: CoreAccess = accessTo(module);
  core.call('setToday', { today: testToday });
  const opened = core.call('openPlan', { plan });
  if (!opened.ok) throw new Error(opened.error);
  store = createPlanStore(core as never, plan);
  root = document.createElement('div');
  document.body.append(root);
  await act(() => {
    render(
      <AppContext.Provider value={{ core, store } as unknown as AppServices}>
        <PlansPage />
      </AppContext.Provider>,
      root,
    );
  });
}

afterEach(() => {
  render(null, root);
  root.remove();
});

describe.skipIf(!coreBuilt())('the plans page', () => {
  it('lists each scorecard with its ranked goals and what to do next', async () => {
    const plan = testPlan();
    plan.goals = plan.goals.filter((goal) => goal.scorecardId !== 'money');
    await show(plan);
    const cards = [...root.querySelectorAll('section')];
    expect(cards.map((card) => card.getAttribute('aria-label'))).toEqual(['Healthy Me', 'Me and People', 'Money and Me', 'A Better Me']);
    const names = (card: Element) => [...card.querySelectorAll('ol .home-focus__name')].map((n) => n.textContent);
    expect(names(cards[0]!)).toEqual(['Walk more', 'Fewer sodas', 'Lose weight']);
    expect(cards[0]!.textContent).toContain('3 of 6 goals active');
    expect(names(cards[3]!)).toEqual(['Feel calmer', 'Start running']);
    expect(cards[2]!.textContent).toContain('Nothing here yet. Set it up with a first goal.');

    await act(() => cards[2]!.querySelector<HTMLButtonElement>('[aria-label="Set up Money and Me"]')!.click());
    expect(store.getState().route).toEqual({ name: 'start', id: 'money' });
    await act(() => cards[1]!.querySelector<HTMLButtonElement>('[aria-label="Add a goal in Me and People"]')!.click());
    expect(store.getState().route).toEqual({ name: 'newGoal', id: 'people' });
  });
});
