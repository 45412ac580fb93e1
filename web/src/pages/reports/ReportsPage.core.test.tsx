// The Reports page against the real core: the classic grid is a table a
// screen reader can walk (a row group per scorecard, a goal named once), the
// six numbers and the empty state come from the core, and a goal's name in
// the grid opens the goal.
import { render } from 'preact';
import { act } from 'preact/test-utils';
import { afterEach, describe, expect, it } from 'vitest';
import { AppContext, type AppServices } from '../../app/app-context';
import type { CoreAccess } from '../../app/start';
import { testPlan, testToday } from '../../checkin/test-plan';
import type { Plan } from '../../core/protocol';
import { accessTo } from '../../core/core';
import { coreBuilt, startNodeCore } from '../../core/node-core';
import { createPlanStore, type PlanStore } from '../../store/plan-store';
import { ReportsPage } from './ReportsPage';

let root: HTMLElement;
let store: PlanStore;

async function show(plan: Plan) {
  const started = await startNodeCore();
  if (!started.ok) throw new Error(started.error);
  const core: CoreAccess = accessTo(started.value);
  core.call('setToday', { today: testToday });
  const opened = core.call('openPlan', { plan });
  if (!opened.ok) throw new Error(opened.error);
  store = createPlanStore(core as never, plan);
  root = document.createElement('div');
  document.body.append(root);
  await act(() => {
    render(
      <AppContext.Provider value={{ core, store } as unknown as AppServices}>
        <ReportsPage title="Reports" />
      </AppContext.Provider>,
      root,
    );
  });
}

afterEach(() => {
  render(null, root);
  root.remove();
});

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
