// The goal page against the real core: a goal removed while its page is open
// turns the page into the not-found view, and the phone's parts switch.
import { act } from 'preact/test-utils';
import { afterEach, describe, expect, it } from 'vitest';
import { coreBuilt } from '../../core/node-core';
import type { PlanStore } from '../../store/plan-store';
import { removePage, showPage } from '../test-page';
import { GoalPage } from './GoalPage';

let root: HTMLElement;

async function show(goalId: string, width = 1280): Promise<PlanStore> {
  window.innerWidth = width;
  const shown = await showPage(<GoalPage route={{ name: 'goal', id: goalId }} title="" />);
  root = shown.root;
  return shown.store;
}

afterEach(() => removePage(root));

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
