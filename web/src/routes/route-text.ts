// A route written as text, without the route table: pages the table itself
// draws may import this without making a cycle through the table.
import type { Route, RouteName } from './route-table';

/** Builds a route, leaving out an empty id. */
export function routeOf(name: RouteName, id?: string): Route {
  return id ? { name, id } : { name };
}

export function routeHash(route: Route): string {
  return route.id ? `${route.name}.${route.id}` : route.name;
}
