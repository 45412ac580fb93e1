// The places the frame's navigation leads to, in the order each layout lists
// them; each place's label, icon and badge are its route's (the route table).
import type { Route, RouteName } from '../routes/route';
import { navPlace, type NavPlace } from '../routes/route-table';

export type NavItem = NavPlace<RouteName> & { route: RouteName };

function item(route: RouteName): NavItem {
  const place = navPlace(route);
  if (!place) throw new Error(`The route ${route} has no place in the navigation.`);
  return { route, ...place };
}

const pick = (...names: RouteName[]) => names.map(item);

export const railMain = pick('home', 'plans', 'map', 'medos', 'notes', 'motivation', 'trends');
export const railSecond = pick('approvals', 'kinfold', 'community', 'start', 'settings');
export const moreItems = pick('notes', 'motivation', 'trends', 'map', 'approvals', 'kinfold', 'community', 'start', 'settings');
export const homeItem = item('home');
export const plansItem = item('plans');
export const meDosItem = item('medos');

export function isCurrent(item: NavItem, route: Route): boolean {
  return item.route === route.name || (item.also?.includes(route.name) ?? false);
}
