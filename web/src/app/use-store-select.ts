// Draws a component again only when the part of the store's state it reads
// changes, not on every change: a check-in then redraws what shows check-ins,
// while the frame's rail, the hosts of closed dialogs and the toasts stay.
import { useEffect, useReducer, useRef } from 'preact/hooks';
import type { PlanStore, StoreState } from '../store/plan-store';

type Same<T> = (a: T, b: T) => boolean;

/**
 * Equal when both are the same value, or plain records whose fields are each
 * the same value. A list is the same only as itself: reading years of
 * check-ins item by item on every change of the store would cost more than
 * the redraw it saves.
 */
export function sameFields<T>(a: T, b: T): boolean {
  if (Object.is(a, b)) return true;
  if (!isPlainRecord(a) || !isPlainRecord(b)) return false;
  const keys = Object.keys(a);
  if (keys.length !== Object.keys(b).length) return false;
  return keys.every((key) => Object.is((a as Record<string, unknown>)[key], (b as Record<string, unknown>)[key]));
}

function isPlainRecord(value: unknown): value is object {
  if (typeof value !== 'object' || value === null) return false;
  const prototype = Object.getPrototypeOf(value);
  return prototype === Object.prototype || prototype === null;
}

export function useSelected<T>(store: Pick<PlanStore, 'getState' | 'subscribe'>, select: (state: StoreState) => T, same: Same<T> = Object.is): T {
  const [, redraw] = useReducer((n: number) => n + 1, 0);
  const selected = select(store.getState());
  // The listener reads the latest selector and value, so a selector that
  // closes over props never answers with stale ones.
  const latest = useRef({ select, selected, same });
  latest.current = { select, selected, same };
  useEffect(() => {
    const changed = () => !latest.current.same(latest.current.selected, latest.current.select(store.getState()));
    // A change between drawing and subscribing would otherwise go unheard.
    if (changed()) redraw(0);
    return store.subscribe(() => {
      if (changed()) redraw(0);
    });
  }, [store]);
  return selected;
}
