// The store as tests and tools outside the page see it, when the start-up
// option `expose` asks for it: window.__LUMARO_STORE__ with getState,
// subscribe and every operation under its own name and positional arguments.
// A plan operation gives back the core's result, or throws the core's
// sentence, since a caller outside the page has no other way to hear of it;
// undo and redo answer as the store does.
import type { Result } from '../core/protocol';
import type { PlanStore } from './plan-store';
import { planOperationNames, type ParamsOf, type PlanOperationName, type ResultOf } from './plan-operations';

declare global {
  interface Window {
    __LUMARO_STORE__?: ExposedStore;
  }
}

const pageOperations = [
  'openCheckIn',
  'closeCheckIn',
  'openMeDoForm',
  'closeMeDoForm',
  'navigate',
  'toast',
  'dismissToast',
  // Answered as the store answers them, {ok, value} or {ok: false, error}:
  // "nothing to undo" is an answer, not a fault.
  'undo',
  'redo',
  'history',
  // Start-up's way in, for tools that measure: handing the same plan again ends the history.
  'setPlan',
] as const;

export type ExposedStore = Pick<PlanStore, 'getState' | 'subscribe' | (typeof pageOperations)[number]> & {
  [N in PlanOperationName]: (...args: ParamsOf<N>) => ResultOf<N> | undefined;
};

export function exposedStore(store: PlanStore): ExposedStore {
  const exposed: Record<string, (...args: never[]) => unknown> = {
    getState: () => store.getState(),
    subscribe: (listener: Parameters<PlanStore['subscribe']>[0]) => store.subscribe(listener),
  };
  for (const name of pageOperations) {
    exposed[name] = (...args: never[]) => (store[name] as (...a: never[]) => unknown)(...args);
  }
  for (const name of planOperationNames) {
    exposed[name] = (...args: never[]) => valueOrThrow((store[name] as (...a: never[]) => Result<unknown>)(...args));
  }
  return exposed as unknown as ExposedStore;
}

export function exposeStore(store: PlanStore, target: Window): void {
  target.__LUMARO_STORE__ = exposedStore(store);
}

function valueOrThrow<T>(result: Result<T>): T | undefined {
  if (!result.ok) throw new Error(result.error);
  // Operations that give nothing back give undefined, as plain functions do.
  return result.value === null ? undefined : result.value;
}
