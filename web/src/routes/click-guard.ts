// Keeps the second click of a double click from pressing whatever lies under
// the pointer on the page the first click opened.
import type { Route } from './route';
import { sameRoute } from './route';

/** How long after a page change a repeated click is still taken as the same double click. */
export const doubleClickWindowMs = 450;

export type ClickGuardTimes = { lastPassedAt: number | null; routeChangedAt: number | null };

export const freshGuardTimes: ClickGuardTimes = { lastPassedAt: null, routeChangedAt: null };

/** Whether a click with this click count, arriving now, is to be swallowed. */
export function swallowsClick(times: ClickGuardTimes, clickCount: number, now: number): boolean {
  const { lastPassedAt, routeChangedAt } = times;
  return (
    clickCount >= 2 &&
    lastPassedAt !== null &&
    routeChangedAt !== null &&
    routeChangedAt >= lastPassedAt &&
    now - routeChangedAt <= doubleClickWindowMs
  );
}

/** The store, or anything that tells of route changes the same way. */
type RouteSource = {
  subscribe(listener: (state: { route: Route }, previous: { route: Route }) => void): () => void;
};

/**
 * Listens to every click on the window in the capture phase, before any page
 * handler. Returns a function that removes the guard.
 */
export function installClickGuard(
  target: Window,
  routes: RouteSource,
  now: () => number = () => performance.now(),
): () => void {
  let times: ClickGuardTimes = freshGuardTimes;
  const stopRoutes = routes.subscribe((state, previous) => {
    if (!sameRoute(state.route, previous.route)) times = { ...times, routeChangedAt: now() };
  });
  const onClick = (event: MouseEvent) => {
    const at = now();
    if (swallowsClick(times, event.detail, at)) {
      event.preventDefault();
      event.stopImmediatePropagation();
      return;
    }
    times = { ...times, lastPassedAt: at };
  };
  target.addEventListener('click', onClick, true);
  return () => {
    target.removeEventListener('click', onClick, true);
    stopRoutes();
  };
}
