// Local saving's view of the store: putting a plan opens it in the core first,
// so the store's operations and the core's views work on the same plan.
import type { Plan, PlanFacts } from '../core/protocol';
import type { CoreCall } from './plan-core';
import type { SavingStore, StoreState } from './store-port';

export type StoreLike = {
  getState(): StoreState;
  subscribe(listener: (state: StoreState, old: StoreState) => void): () => void;
  setPlan(plan: Plan, facts?: PlanFacts | null): void;
  startFresh(): unknown;
  navigate(name: 'home'): void;
  toast(text: string, tone?: 'plain' | 'good'): unknown;
};

export function savingPort(core: CoreCall, store: StoreLike): SavingStore {
  return {
    getState: () => store.getState(),
    subscribe: (listener) => store.subscribe(listener),
    putData(plan) {
      const opened = core.call('openPlan', { plan });
      if (!opened.ok) {
        store.setPlan(plan);
        return null;
      }
      store.setPlan(opened.value.plan ?? plan, opened.value.facts);
      return opened.value.facts;
    },
    adoptData: (plan, facts) => store.setPlan(plan, facts),
    startFresh: () => void store.startFresh(),
    navigate: (name) => store.navigate(name as 'home'),
    toast: (text, tone) => void store.toast(text, tone),
  };
}
