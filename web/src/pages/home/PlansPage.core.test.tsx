// The plans page against the real core: each scorecard's first three ranked
// active goals, the counts and the way to add or set up.
import { act } from 'preact/test-utils';
import { afterEach, describe, expect, it } from 'vitest';
import { testPlan } from '../../checkin/test-plan';
import { coreBuilt } from '../../core/node-core';
import type { PlanStore } from '../../store/plan-store';
import { removePage, showPage } from '../test-page';
import { PlansPage } from './PlansPage';

let root: HTMLElement;
let store: PlanStore;

async function show(plan = testPlan()) {
  ({ root, store } = await showPage(<PlansPage />, plan));
}

afterEach(() => removePage(root));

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
