// The route's mirror in the location hash, so the web view's back and
// forward buttons move between pages.
import { parseRoute, routeHash, sameRoute, type Route } from './route';

/** Pushes a history entry for the route unless the hash already names it. */
export function pushRouteHash(target: Window, route: Route): void {
  const hash = `#${routeHash(route)}`;
  try {
    if (target.location.hash !== hash) target.history.pushState(null, '', hash);
  } catch {
    // A refused history entry must not stop the page from changing.
  }
}

/** Scrolls the window and the page area to the top; a new page starts there. */
export function scrollToTop(target: Window): void {
  try {
    target.scrollTo(0, 0);
  } catch {
    // Nothing to scroll is fine.
  }
  try {
    const main = target.document.getElementById('main') ?? target.document.querySelector('main');
    main?.scrollTo(0, 0);
  } catch {
    // As above.
  }
}

/** The first route: the hash's, else Getting Started for a fresh plan, else Home. */
export function firstRoute(hash: string, fresh: boolean): Route {
  return parseRoute(hash) ?? { name: fresh ? 'start' : 'home' };
}

/** The store, or anything that holds a route the same way. */
type RouteHolder = {
  getState(): { route: Route };
  /** Shows the route and closes open dialogs, without a history entry. */
  showRoute(route: Route): void;
};

/**
 * Writes the route into the current history entry when its hash does not
 * name it (the page opened without a hash, or with an unreadable one), so
 * that coming Back to this entry shows this page again. No entry is added.
 */
export function nameCurrentEntry(target: Window, route: Route): void {
  const hash = `#${routeHash(route)}`;
  try {
    if (target.location.hash !== hash) target.history.replaceState(target.history.state, '', hash);
  } catch {
    // Without it Back to the first page stays put; the page itself still works.
  }
}

/**
 * Follows the back and forward buttons and hand-edited hashes. Scrolling is
 * ours, since each page starts at the top. The entry the page opened on is
 * named first. Returns a function that stops.
 */
export function followHistory(target: Window, store: RouteHolder): () => void {
  try {
    target.history.scrollRestoration = 'manual';
  } catch {
    // Older web views lack it; the page still works.
  }
  nameCurrentEntry(target, store.getState().route);
  const onChange = () => {
    const route = parseRoute(target.location.hash);
    // An unreadable hash leaves the current page in place.
    if (!route || sameRoute(route, store.getState().route)) return;
    store.showRoute(route);
    scrollToTop(target);
  };
  target.addEventListener('popstate', onChange);
  target.addEventListener('hashchange', onChange);
  return () => {
    target.removeEventListener('popstate', onChange);
    target.removeEventListener('hashchange', onChange);
  };
}
