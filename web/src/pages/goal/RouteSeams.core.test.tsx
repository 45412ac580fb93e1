// The goal page's route sections against the real core: a slipping goal
// offers the hand-made changes, a waiting course correction is approved from
// here, and a goal whose time is up is marked done with its points.
import { act } from 'preact/test-utils';
import { afterEach, beforeAll, describe, expect, it } from 'vitest';
import { testPlan } from '../../checkin/test-plan';
import { coreBuilt, startNodeCore } from '../../core/node-core';
import type { Plan } from '../../core/protocol';
import type { PlanStore } from '../../store/plan-store';
import { removePage, showPage } from '../test-page';
import { GoalPage } from './GoalPage';

let root: HTMLElement;

async function show(goalId: string, change: (plan: Plan) => void): Promise<PlanStore> {
  window.innerWidth = 1280;
  const plan = testPlan();
  change(plan);
  const shown = await showPage(<GoalPage route={{ name: 'goal', id: goalId }} title="" />, plan);
  root = shown.root;
  return shown.store;
}

// The module's first start compiles it, which takes a while on a busy machine.
beforeAll(async () => {
  if (coreBuilt()) await startNodeCore();
}, 60_000);

afterEach(() => removePage(root));

const section = (id: string) => root.querySelector(`[data-testid=${id}]`);
const buttons = (within: Element | null) => [...(within?.querySelectorAll('button') ?? [])];
const tooManySodas = (plan: Plan) => {
  plan.checkIns.push({ id: 'c9', measureId: 'm-soda', date: '2026-12-09', value: 10, at: 1765800000000 } as Plan['checkIns'][number]);
};

// The goal page draws its charts and calendar too, which takes seconds on a busy machine.
describe.skipIf(!coreBuilt())('the route sections of the goal page', { timeout: 30_000 }, () => {
  it('offers the hand-made changes for a slipping goal, and opens the move-date form', async () => {
    await show('g-soda', tooManySodas);
    const adjust = section('adjust-the-route');
    expect(buttons(adjust).map((b) => b.querySelector('strong')?.textContent)).toEqual([
      'Add a Me Action',
      'Move the date',
      'Lower my target',
    ]);
    await act(() => buttons(adjust)[1]?.click());
    expect(document.body.querySelector('[role=dialog]')?.textContent).toContain('Move the date');
  });

  it('approves a waiting course correction from the page', async () => {
    const store = await show('g-soda', (plan) => {
      tooManySodas(plan);
      plan.proposals = [
        {
          id: 'c',
          kind: 'courseCorrection',
          title: 'Adjust the route: Fewer sodas',
          reason: 'Last week was Off course at 0%, so here is one way to adjust the route.',
          key: 'course:g-soda:2026-12',
          goalId: 'g-soda',
          options: [{ id: 'c-o1', label: 'Move the date', change: { type: 'moveDate', goalId: 'g-soda', endDate: '2027-03-29' } }],
          state: 'waiting',
          createdAt: 1765800000000,
        } as Plan['proposals'][number],
      ];
    });
    const adjust = section('adjust-the-route');
    expect(adjust?.textContent).toContain('Ovrin proposes');
    expect(adjust?.textContent).toContain('Moves the end date from Mar 1 to Mar 29.');
    await act(() => buttons(adjust).find((b) => b.getAttribute('aria-label') === 'Approve: Move the date')?.click());
    expect(store.getState().data.goals.find((g) => g.id === 'g-soda')?.endDate).toBe('2027-03-29');
    expect(store.getState().toasts.map((t) => t.text)).toEqual(['Date moved to Mar 29']);
  });

  it('marks a goal whose time is up done, with 25 points', async () => {
    const store = await show('g-call', (plan) => {
      plan.goals.find((g) => g.id === 'g-call')!.endDate = '2026-12-13';
    });
    const evaluate = section('time-to-evaluate');
    expect(evaluate?.textContent).toContain("This goal's time was up on Dec 13.");
    expect(section('adjust-the-route')).toBeNull();
    await act(() => buttons(evaluate).find((b) => b.querySelector('strong')?.textContent === 'I got there')?.click());
    expect(store.getState().data.goals.find((g) => g.id === 'g-call')?.state).toBe('done');
    expect(store.getState().data.points.filter((p) => p.reason === 'Goal finished').map((p) => p.amount)).toEqual([25]);
    expect(store.getState().toasts.map((t) => t.text)).toEqual(['Call family is done. 25 points for seeing it through.']);
  });
});
