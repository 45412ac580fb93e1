// The places the frame's navigation leads to, in the order the desk rail
// lists them, and where each shows on the phone.
import type { ComponentType } from 'preact';
import { ChartLine, Compass, Flame, Globe, House, LayoutGrid, ListChecks, NotebookPen, Settings, Sparkles, Waypoints } from 'lucide-preact';
import { Logo } from '../controls/Logo';
import type { Route, RouteName } from '../routes/route';

export type NavItem = {
  route: RouteName;
  label: string;
  /** Other routes for which the item counts as current. */
  also?: readonly RouteName[];
  Icon: ComponentType<{ size?: number; 'aria-hidden'?: 'true' }>;
  /** Shows the number of waiting proposals. */
  badge?: boolean;
};

const KinfoldIcon = ({ size = 20 }: { size?: number }) => <Logo mark="group" look="mono" size={size} title="" />;

const items: Record<string, NavItem> = {
  home: { route: 'home', label: 'Home', Icon: House },
  plans: { route: 'plans', label: 'Lumaro', also: ['scorecard', 'goal', 'newGoal'], Icon: LayoutGrid },
  map: { route: 'map', label: 'How it connects', Icon: Waypoints },
  medos: { route: 'medos', label: 'Me Dos', Icon: ListChecks },
  notes: { route: 'notes', label: 'Me Notes', Icon: NotebookPen },
  motivation: { route: 'motivation', label: 'Motivation', Icon: Flame },
  trends: { route: 'trends', label: 'Reports', also: ['review'], Icon: ChartLine },
  approvals: { route: 'approvals', label: 'Ovrin', Icon: Sparkles, badge: true },
  kinfold: { route: 'kinfold', label: 'Kinfold', Icon: KinfoldIcon },
  community: { route: 'community', label: 'Vo Vezizuvuv', Icon: Globe },
  start: { route: 'start', label: 'Getting Started', Icon: Compass },
  settings: { route: 'settings', label: 'Settings', also: ['download'], Icon: Settings },
};

const pick = (...names: string[]) => names.map((name) => items[name]!);

export const railMain = pick('home', 'plans', 'map', 'medos', 'notes', 'motivation', 'trends');
export const railSecond = pick('approvals', 'kinfold', 'community', 'start', 'settings');
export const moreItems = pick('notes', 'motivation', 'trends', 'map', 'approvals', 'kinfold', 'community', 'start', 'settings');
export const homeItem = items.home!;
export const plansItem = items.plans!;
export const meDosItem = items.medos!;

export function isCurrent(item: NavItem, route: Route): boolean {
  return item.route === route.name || (item.also?.includes(route.name) ?? false);
}
