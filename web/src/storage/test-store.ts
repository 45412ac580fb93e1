// A stand-in for the plan store in unit tests of saving: the store's shape
// (`getState`, `subscribe`, `setPlan`, `navigate`, `toast`) and the few plan
// operations those tests need, without a core that answers with patches.
import type { Plan, PlanFacts, Result } from '../core/protocol';
import type { CoreCall } from './plan-core';

export type Toast = { id: string; text: string; tone: 'plain' | 'good' };
export type TestStoreState = { data: Plan; facts: PlanFacts | null; route: { name: string; id?: string }; toasts: Toast[] };
type Listener = (state: TestStoreState, old: TestStoreState) => void;

const toastLifetimeMs = 3_800;

export type TestStore = ReturnType<typeof createTestStore>;

export function createTestStore(core: CoreCall, initialPlan: Plan, route: { name: string } = { name: 'home' }) {
  let state: TestStoreState = { data: initialPlan, facts: null, route, toasts: [] };
  const listeners = new Set<Listener>();
  let toastCount = 0;

  function update(changes: Partial<TestStoreState>, open = true): void {
    const old = state;
    // A plan changed here comes without facts (the real store's answers carry them).
    state = { ...state, ...(changes.data && !('facts' in changes) ? { facts: null } : {}), ...changes };
    if (open && changes.data && changes.data !== old.data) core.call('openPlan', { plan: changes.data });
    for (const listener of [...listeners]) listener(state, old);
  }

  function commit(plan: Plan): Result<null> {
    update({ data: { ...plan, updatedAt: Date.now() } });
    return { ok: true, value: null };
  }

  function dismissToast(id: string): void {
    if (state.toasts.some((toast) => toast.id === id)) update({ toasts: state.toasts.filter((t) => t.id !== id) });
  }

  return {
    getState: () => state,
    subscribe(listener: Listener) {
      listeners.add(listener);
      return () => {
        listeners.delete(listener);
      };
    },
    /** Start-up's plan, already opened in the core: taken as it is. */
    setPlan: (plan: Plan, facts: PlanFacts | null = null) => {
      if (plan !== state.data) update({ data: plan, facts }, false);
    },
    navigate: (name: string, id?: string) => update({ route: id ? { name, id } : { name } }),
    toast(text: string, tone: 'plain' | 'good' = 'plain'): string {
      toastCount += 1;
      const id = `t${toastCount}`;
      update({ toasts: [...state.toasts, { id, text, tone }] });
      setTimeout(() => dismissToast(id), toastLifetimeMs);
      return id;
    },
    dismissToast,
    setProfile: (fields: Record<string, unknown>) =>
      commit({ ...state.data, profile: { ...state.data.profile, ...fields } }),
    replaceAll(plan: Plan): Result<null> {
      if (plan.isSample) update({ data: plan });
      else commit(plan);
      return { ok: true, value: null };
    },
    startFresh(): Result<null> {
      const empty = core.call('emptyPlan', { now: Date.now() });
      if (!empty.ok) return empty;
      update({ data: empty.value });
      return { ok: true, value: null };
    },
  };
}
