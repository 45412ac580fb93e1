// The ready-made goals page against the real core: one press adds a goal,
// to Later when its scorecard is full, and a goal in the plan cannot be
// added again until it is removed.
import { act } from 'preact/test-utils';
import { afterEach, describe, expect, it } from 'vitest';
import { testPlan } from '../../checkin/test-plan';
import { coreBuilt } from '../../core/node-core';
import type { Plan } from '../../core/protocol';
import { removePage, showPage, type ShownPage } from '../test-page';
import { CommunityPage } from './CommunityPage';

let shown: ShownPage;
afterEach(() => removePage(shown.root));

const firstCard = () => shown.root.querySelector<HTMLElement>('.library-card')!;
const addButton = () =>
  [...firstCard().querySelectorAll('button')].find((button) => button.textContent?.trim() === 'Add to my plan');

/** The test plan with six active goals in Healthy Me. */
function fullHealthy(): Plan {
  const plan = testPlan();
  const extra = ['x1', 'x2', 'x3'].map((id, i) => ({ ...plan.goals[0]!, id, name: `Goal ${id}`, rank: 4 + i }));
  return { ...plan, goals: [...plan.goals, ...extra] };
}

describe.skipIf(!coreBuilt())('Ready-made goals', () => {
  it('adds a goal with one press, then shows it is in the plan', async () => {
    shown = await showPage(<CommunityPage title="Ready-made goals" />);
    expect(shown.root.querySelectorAll('.community-group h3')).toHaveLength(4);
    await act(() => addButton()!.click());
    const added = shown.store.getState().data.goals.at(-1)!;
    expect(added.libraryId).toBe('h-move-4-days');
    expect(added.state).toBe('active');
    expect(shown.store.getState().toasts.map((t) => t.text)).toContain('Added to Healthy Me');
    expect(addButton()).toBeUndefined();
    expect(firstCard().textContent).toContain('In my plan');

    await act(() => {
      shown.store.removeGoal(added.id);
    });
    expect(addButton()).toBeDefined();
  });

  it('puts the goal under Later when its scorecard has six active goals, and says so', async () => {
    shown = await showPage(<CommunityPage title="Ready-made goals" />, fullHealthy());
    await act(() => addButton()!.click());
    expect(shown.store.getState().data.goals.at(-1)!.state).toBe('later');
    expect(shown.store.getState().toasts.map((t) => t.text)).toContain(
      'Added to Healthy Me, under Later (the six active goals are full)',
    );
  });

  it('filters by scorecard without headings, and says when nothing is offered', async () => {
    shown = await showPage(<CommunityPage title="Ready-made goals" />);
    const chip = [...shown.root.querySelectorAll('[role=group] button')].find((b) => b.textContent === 'Money and Me')!;
    await act(() => (chip as HTMLButtonElement).click());
    expect(chip.getAttribute('aria-pressed')).toBe('true');
    expect(shown.root.querySelectorAll('.community-group h3')).toHaveLength(0);
    expect(firstCard().getAttribute('data-sc')).toBe('money');
    const search = shown.root.querySelector<HTMLInputElement>('input[type=search]')!;
    await act(() => {
      search.value = 'no such words here';
      search.dispatchEvent(new Event('input', { bubbles: true }));
    });
    expect(shown.root.querySelector('.community-empty')!.textContent).toBe(
      'Nothing offered yetGoals other people offer appear here once they are approved.',
    );
  });
});
