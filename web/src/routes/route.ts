// What a page address is: a route name and an optional id, written in the
// location hash as "#name" or "#name.id". The names are the route table's
// (./route-table.tsx).
import { routeTable, type Route, type RouteName } from './route-table';
import { routeOf } from './route-text';

export type { Route, RouteName };

export const routeNames = Object.keys(routeTable) as RouteName[];

const known: ReadonlySet<string> = new Set(routeNames);

export function isRouteName(text: string): text is RouteName {
  return known.has(text);
}

export { routeHash, routeOf } from './route-text';

/** Reads a hash (with or without its "#"); null for anything that names no route. */
export function parseRoute(text: string): Route | null {
  const rest = text.startsWith('#') ? text.slice(1) : text;
  if (rest === '') return null;
  const dot = rest.indexOf('.');
  const name = dot < 0 ? rest : rest.slice(0, dot);
  if (!isRouteName(name)) return null;
  return routeOf(name, dot < 0 ? undefined : rest.slice(dot + 1));
}

export function sameRoute(a: Route, b: Route): boolean {
  return a.name === b.name && (a.id ?? '') === (b.id ?? '');
}
