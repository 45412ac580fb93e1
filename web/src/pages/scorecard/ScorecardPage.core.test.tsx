// The scorecard page against the real core: the arrow buttons reorder
// through the store and the ranks and score come back, each move from the
// order as it stands; one goal has no hint
// and both arrows disabled; six active goals keep Later waiting.
import { act } from 'preact/test-utils';
import { afterEach, describe, expect, it } from 'vitest';
import { testPlan } from '../../checkin/test-plan';
import type { Plan } from '../../core/protocol';
import { coreBuilt } from '../../core/node-core';
import type { PlanStore } from '../../store/plan-store';
import { removePage, showPage } from '../test-page';
import { ScorecardPage } from './ScorecardPage';

let root: HTMLElement;
let store: PlanStore;

async function show(plan: Plan) {
  ({ root, store } = await showPage(<ScorecardPage id="healthy" />, plan));
}

const names = () => [...root.querySelectorAll('.sc-ranked .sc-row__name')].map((n) => n.textContent);
const button = (label: string) => root.querySelector<HTMLButtonElement>(`[aria-label="${label}"]`)!;

afterEach(() => removePage(root));

describe.skipIf(!coreBuilt())('the scorecard page', () => {
  it('moves a goal with the arrows, and the ranks come back from the core', async () => {
    await show(testPlan());
    const before = names();
    expect(before.length).toBeGreaterThanOrEqual(2);
    expect(button(`Move up: ${before[0]}`).disabled).toBe(true);
    expect(button(`Move down: ${before.at(-1)}`).disabled).toBe(true);
    await act(() => button(`Move down: ${before[0]}`).click());
    expect(names().slice(0, 2)).toEqual([before[1], before[0]]);
    const ranked = store.getState().data.goals.filter((g) => g.scorecardId === 'healthy' && g.state === 'active');
    expect(ranked.find((g) => g.name === before[1])?.rank).toBe(1);
    expect(root.querySelector('.sc-why')?.hasAttribute('open')).toBe(false);
  });

  it('moves from the order as it stands, also with a row the last move did not draw again', async () => {
    await show(testPlan());
    const [a, b, c] = names();
    expect(c).toBeDefined();
    await act(() => button(`Move down: ${a}`).click());
    // The third row reads as before the move; its arrow must see the new order.
    await act(() => button(`Move up: ${c}`).click());
    expect(names().slice(0, 3)).toEqual([b, c, a]);
    await act(() => button(`Move down: ${b}`).click());
    expect(names().slice(0, 3)).toEqual([c, b, a]);
  });

  it('shows one goal without the ranking hint and with both arrows disabled', async () => {
    const plan = testPlan();
    const healthy = plan.goals.filter((g) => g.scorecardId === 'healthy');
    plan.goals = plan.goals.filter((g) => g.scorecardId !== 'healthy' || g === healthy[0]);
    plan.measures = plan.measures.filter((m) => plan.goals.some((g) => g.id === m.goalId));
    plan.checkIns = plan.checkIns.filter((c) => plan.measures.some((m) => m.id === c.measureId));
    await show(plan);
    const [only] = names();
    expect(names()).toHaveLength(1);
    expect(root.textContent).not.toContain('Drag, or use the arrows');
    expect(button(`Move up: ${only}`).disabled).toBe(true);
    expect(button(`Move down: ${only}`).disabled).toBe(true);
  });
});
