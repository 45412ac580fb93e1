// The goal page against the real core: a goal removed while its page is open
// turns the page into the not-found view, and the phone's parts switch.
import { render } from 'preact';
import { act } from 'preact/test-utils';
import { afterEach, describe, expect, it } from 'vitest';
import { AppContext, type AppServices } from '../../app/app-context';
import type { CoreAccess } from '../../app/start';
import { testPlan, testToday } from '../../checkin/test-plan';
import { accessTo } from '../../core/core';
import { coreBuilt, startNodeCore } from '../../core/node-core';
import { createPlanStore, type PlanStore } from '../../store/plan-store';
import { GoalPage } from './GoalPage';

let root: HTMLElement;

async function show(goalId: string, width = 1280): Promise<PlanStore> {
  window.innerWidth = width;
  const started = await startNodeCore();
  if (!started.ok) throw new Error(started.error);
  const core: CoreAccess = accessTo(started.value);
  core.call('setToday', { today: testToday });
  const plan = testPlan();
  const opened = core.call('openPlan', { plan });
  if (!opened.ok) throw new Error(opened.error);
  const store = createPlanStore(core as never, plan);
  root = document.createElement('div');
  document.body.append(root);
  await act(() => {
    render(
      <AppContext.Provider value={{ core, store } as unknown as AppServices}>
        <GoalPage route={{ name: 'goal', id: goalId }} title="" />
      </AppContext.Provider>,
      root,
    );
  });
  return store;
}

afterEach(() => {
  render(null, root);
  root.remove();
});

const heading = () => root.querySelector('h1')?.textContent;
const regions = () => [...root.querySelectorAll('section h2')].map((h) => h.textContent);

describe.skipIf(!coreBuilt())('the goal page', () => {
  it('turns into the not-found view when its goal is removed', async () => {
    const store = await show('g-soda');
    expect(heading()).toBe('Fewer sodas');
    await act(() => {
      store.removeGoal('g-soda');
    });
    expect(heading()).toBe('Goal not found');
    expect(root.textContent).toContain('This goal is not in your plan');
  });

  it('shows one part at a time on a phone', async () => {
    await show('g-walk', 390);
    expect(regions()).toContain('Progress');
    expect(regions()).not.toContain('Journal');
    const journal = [...root.querySelectorAll<HTMLButtonElement>('.segmented__option')].find((b) => b.textContent === 'Journal');
    await act(() => journal?.click());
    expect(regions()).toContain('Journal');
    expect(regions()).not.toContain('Progress');
  });
});
