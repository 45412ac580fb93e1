// The Reports page against the real core: the classic grid is a table a
// screen reader can walk (a row group per scorecard, a goal named once), the
// six numbers and the empty state come from the core, and a goal's name in
// the grid opens the goal.
import { act } from 'preact/test-utils';
import { afterEach, describe, expect, it } from 'vitest';
import { testPlan } from '../../checkin/test-plan';
import type { Plan } from '../../core/protocol';
import { coreBuilt } from '../../core/node-core';
import type { PlanStore } from '../../store/plan-store';
import { removePage, showPage } from '../test-page';
import { ReportsPage } from './ReportsPage';

let root: HTMLElement;
let store: PlanStore;

async function show(plan: Plan) {
  ({ root, store } = await showPage(<ReportsPage title="Reports" />, plan));
}

afterEach(() => removePage(root));

describe.skipIf(!coreBuilt())('the Reports page', () => {
  it('draws the classic grid as a table with a row group per scorecard', async () => {
    const plan = testPlan();
    await show(plan);
    expect(root.querySelector('h1')?.textContent).toBe('Reports');
    expect(root.textContent).toContain('Where is my life tilting?');
    expect([...root.querySelectorAll('.rp-tile__label')].map((n) => n.textContent)).toEqual([
      'All of me', 'Goals on course', 'What I do', 'What I get', 'Check-ins', 'Balance',
    ]);

    const table = root.querySelector('table.rp-grid')!;
    expect(table.querySelectorAll('thead th[scope="col"]')).toHaveLength(7);
    const groups = [...table.querySelectorAll('tbody')];
    expect(groups.map((g) => g.dataset.scorecard)).toEqual(['healthy', 'people', 'money', 'better']);
    // Each group's scorecard cell spans its rows; each goal is named once.
    for (const group of groups) {
      const head = group.querySelector('th[scope="rowgroup"]') as HTMLTableCellElement;
      expect(head.rowSpan).toBe(group.querySelectorAll('tr').length);
    }
    const goalLinks = [...table.querySelectorAll('a.rp-link')].map((a) => a.textContent);
    expect(new Set(goalLinks).size).toBe(goalLinks.length);
    // Goals by rank within their scorecard.
    expect(goalLinks.slice(0, 3)).toEqual(['Walk more', 'Fewer sodas', 'Lose weight']);

    await act(() => (table.querySelector('a.rp-link') as HTMLAnchorElement).click());
    expect(store.getState().route).toEqual({ name: 'goal', id: 'g-walk' });
  });

  it('shows only the head and the empty state without an active goal', async () => {
    const plan = testPlan();
    plan.goals = plan.goals.map((g) => ({ ...g, state: 'later' as const }));
    await show(plan);
    expect(root.textContent).toContain('Reports fill in as you check in');
    expect(root.querySelector('table')).toBeNull();
    expect(root.querySelector('.rp-tiles')).toBeNull();
  });
});
