// Loads the scripts of the pages that are loaded apart once start-up is over
// and the page is idle, one page at a time, so a first visit is drawn at
// once without start-up paying for it.
import { whenIdle, type IdleHost } from '../platform/when-idle';
import { preloadPage, routeTable, type RouteName } from './route-table';

/** How long after start-up preloading waits before it begins. */
export const preloadAfterMs = 1000;

/** The routes whose pages are preloaded, in the order a person most likely opens them. */
export const preloadOrder: readonly RouteName[] = [
  'plans',
  'scorecard',
  'goal',
  'medos',
  ...(Object.keys(routeTable) as RouteName[]).filter((name) => !['home', 'plans', 'scorecard', 'goal', 'medos'].includes(name)),
];

/**
 * Preloads each route's page in turn, each in an idle period of its own
 * (a timer where the browser has no idle callbacks), starting
 * `preloadAfterMs` after it is called. Returns a function that stops.
 */
export function preloadPagesWhenIdle(
  host: IdleHost,
  names: readonly RouteName[] = preloadOrder,
  preload: (name: RouteName) => Promise<void> = preloadPage,
): () => void {
  let stopped = false;
  let cancel = () => {};
  const idle = whenIdle(host, 50, 2000);
  const later = (next: () => void) => {
    cancel = idle(next);
  };
  const step = (index: number) => {
    if (stopped || index >= names.length) return;
    later(() => {
      if (stopped) return;
      void preload(names[index]!).then(() => step(index + 1));
    });
  };
  const first = host.setTimeout(() => step(0), preloadAfterMs);
  cancel = () => host.clearTimeout(first);
  return () => {
    stopped = true;
    cancel();
  };
}
