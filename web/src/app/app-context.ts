// What every page and dialog reaches without threading props: the core, the
// store with its state, and how the plan is being kept.
import { createContext } from 'preact';
import { useContext } from 'preact/hooks';
import type { Saving } from '../storage/saving';
import type { BootStateBox } from '../storage/boot-state';
import type { PlanStore, StoreState } from '../store/plan-store';
import type { CoreAccess } from './start';
import { useSubscribed } from './use-subscribed';

export type AppServices = { core: CoreAccess; store: PlanStore; saving: Saving; boot: BootStateBox };

export const AppContext = createContext<AppServices | null>(null);

export function useApp(): AppServices {
  const services = useContext(AppContext);
  if (services === null) throw new Error('A page was drawn outside the app.');
  return services;
}

/** The store's state, drawn again on every change. */
export function useStoreState(): StoreState {
  const { store } = useApp();
  return useSubscribed(store, store.getState);
}
