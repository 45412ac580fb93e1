// What every page and dialog reaches without threading props: the core, the
// store with its state, and how the plan is being kept.
import { createContext } from 'preact';
import { useContext } from 'preact/hooks';
import type { Saving } from '../storage/saving';
import type { BootStateBox } from '../storage/boot-state';
import type { PlanStore, StoreState } from '../store/plan-store';
import type { CoreAccess } from './start';
import { useSubscribed } from './use-subscribed';
import { sameFields, useSelected } from './use-store-select';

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

/**
 * One part of the store's state, drawn again only when that part changes.
 * A selector that builds a record of several parts is compared field by field.
 */
export function useStoreSelect<T>(select: (state: StoreState) => T): T {
  const { store } = useApp();
  return useSelected(store, select, sameFields);
}
