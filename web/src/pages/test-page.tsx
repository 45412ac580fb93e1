// For page tests: a page drawn against the real core as the app draws it. The
// core opens the plan on the tests' today, a store stands over it, and the
// page is drawn under the app's context in an element of its own.
import { render, type VNode } from 'preact';
import { act } from 'preact/test-utils';
import { AppContext, type AppServices } from '../app/app-context';
import type { CoreAccess } from '../app/start';
import { testPlan, testToday } from '../checkin/test-plan';
import type { Plan } from '../core/protocol';
import { accessTo } from '../core/core';
import { startNodeCore } from '../core/node-core';
import { createPlanStore, type PlanStore } from '../store/plan-store';

export type PageServices = { core: CoreAccess; store: PlanStore; services: AppServices };
export type ShownPage = PageServices & { root: HTMLElement };

/** The real core with `plan` open on the tests' today, and a store over it. */
export async function openOnCore(plan: Plan): Promise<PageServices> {
  const started = await startNodeCore();
  if (!started.ok) throw new Error(started.error);
  const core: CoreAccess = accessTo(started.value);
  core.call('setToday', { today: testToday });
  const opened = core.call('openPlan', { plan });
  if (!opened.ok) throw new Error(opened.error);
  const store = createPlanStore(core as never, plan);
  return { core, store, services: { core, store } as unknown as AppServices };
}

/** Draws `page` into `root` under the app's context (again, when `root` holds a page). */
export async function drawPage(root: HTMLElement, services: AppServices, page: VNode): Promise<void> {
  await act(() => {
    render(<AppContext.Provider value={services}>{page}</AppContext.Provider>, root);
  });
}

/** `page` drawn in a new element on the document, over `plan` opened in the real core. */
export async function showPage(page: VNode, plan: Plan = testPlan()): Promise<ShownPage> {
  const opened = await openOnCore(plan);
  const root = document.createElement('div');
  document.body.append(root);
  await drawPage(root, opened.services, page);
  return { ...opened, root };
}

/** Takes a page drawn by `showPage` off the document. */
export function removePage(root: HTMLElement): void {
  render(null, root);
  root.remove();
}
