// Every route of the page in one table: its name (written in the location
// hash as "#name" or "#name.id", ./route.ts), its title, its place in the
// navigation, where the phone header's back arrow leads, and the page drawn
// for it. A new page is one row here; a row without a page shows its title
// and one plain line until the page is built.
import type { ComponentType, JSX } from 'preact';
import { ChartLine, Compass, Flame, Globe, House, LayoutGrid, ListChecks, NotebookPen, Settings, Sparkles, Waypoints } from 'lucide-preact';
import { Logo } from '../controls/Logo';
import type { Goal, ScorecardId } from '../core/protocol';
import { ApprovalsPage } from '../pages/approvals/ApprovalsPage';
import { CommunityPage } from '../pages/community/CommunityPage';
import { DownloadPage } from '../pages/download/DownloadPage';
import { GoalPage } from '../pages/goal/GoalPage';
import { HomePage } from '../pages/home/HomePage';
import { PlansDesk } from '../pages/home/PlansDesk';
import { PlansPage } from '../pages/home/PlansPage';
import { KinfoldPage } from '../pages/kinfold/KinfoldPage';
import { MeDosPage } from '../pages/me-dos/MeDosPage';
import { MapPage } from '../pages/map/MapPage';
import { MotivationPage } from '../pages/motivation/MotivationPage';
import { NewGoalPage } from '../pages/new-goal/NewGoalPage';
import { ReportsPage } from '../pages/reports/ReportsPage';
import { ReviewPage } from '../pages/review/ReviewPage';
import { NotesPage } from '../pages/notes/NotesPage';
import { ScorecardPage } from '../pages/scorecard/ScorecardPage';
import { SettingsPage } from '../pages/settings/SettingsPage';
import { StartPage } from '../pages/start/StartPage';
import { phoneQuery, useMediaQuery } from '../theme/use-media-query';

type RouteOf<N extends string> = { name: N; id?: string };

/** A scorecard as the core resolves it, with the name the user gave it. */
export type NamedScorecard = { id: ScorecardId; name: string };

/** What a title may read: the plan's goals and scorecards, a group's name. */
export type TitleFacts = {
  goals: readonly Pick<Goal, 'id' | 'name'>[];
  scorecards: readonly NamedScorecard[];
  groupName?: string;
};

export type PageProps = { route: RouteOf<string>; title: string };

export type NavPlace<N extends string> = {
  label: string;
  Icon: ComponentType<{ size?: number; 'aria-hidden'?: 'true' }>;
  /** Other routes for which the place counts as current. */
  also?: readonly N[];
  /** Shows the number of waiting proposals. */
  badge?: boolean;
};

type Row<N extends string> = {
  title: string | ((route: RouteOf<string>, facts: TitleFacts) => string);
  nav?: NavPlace<N>;
  back?: (route: RouteOf<string>, goals: readonly Pick<Goal, 'id' | 'scorecardId'>[]) => RouteOf<N> | null;
  page: (props: PageProps) => JSX.Element | null;
};

// Holds every back target and `also` to the table's own names.
function table<const T extends { [K in keyof T]: Row<keyof T & string> }>(rows: T): T {
  return rows;
}

const KinfoldIcon = ({ size = 20 }: { size?: number }) => <Logo mark="group" look="mono" size={size} title="" />;

/** The plans page: its phone form below 900 pixels, four tiles side by side above. */
function Plans() {
  const phone = useMediaQuery(phoneQuery, false);
  return phone ? <PlansPage /> : <PlansDesk />;
}

/** The plans page's name: the brand. */
const plansTitle = 'Lumaro';

export const routeTable = table({
  home: { title: 'Home', nav: { label: 'Home', Icon: House }, page: () => <HomePage /> },
  start: {
    title: 'Getting Started',
    nav: { label: 'Getting Started', Icon: Compass },
    page: ({ route }) => <StartPage routeId={route.id} />,
  },
  plans: {
    title: plansTitle,
    nav: { label: 'Lumaro', Icon: LayoutGrid, also: ['scorecard', 'goal', 'newGoal'] },
    page: Plans,
  },
  scorecard: {
    title: (route, { scorecards }) => scorecards.find((card) => card.id === route.id)?.name ?? 'Lumaro',
    back: () => ({ name: 'plans' }),
    // A route without a scorecard of this plan shows the plans page (../pages/pages.tsx).
    page: ({ route }) => <ScorecardPage id={route.id as ScorecardId} />,
  },
  goal: {
    title: (route, { goals }) => (route.id ? goals.find((goal) => goal.id === route.id)?.name.trim() : '') || 'Goal',
    back: (route, goals) => {
      const goal = route.id ? goals.find((g) => g.id === route.id) : undefined;
      return goal ? { name: 'scorecard', id: goal.scorecardId } : { name: 'plans' };
    },
    page: GoalPage,
  },
  newGoal: {
    title: 'New goal',
    back: (route) => (route.id ? { name: 'scorecard', id: route.id } : { name: 'plans' }),
    page: ({ route }) => <NewGoalPage scorecardId={route.id} plansName={plansTitle} />,
  },
  medos: { title: 'Me Dos', nav: { label: 'Me Dos', Icon: ListChecks }, page: () => <MeDosPage /> },
  notes: { title: 'Me Notes', nav: { label: 'Me Notes', Icon: NotebookPen }, page: () => <NotesPage /> },
  motivation: {
    title: 'Motivation',
    nav: { label: 'Motivation', Icon: Flame },
    page: ({ title }) => <MotivationPage title={title} />,
  },
  review: { title: 'Weekly review', back: () => ({ name: 'trends' }), page: () => <ReviewPage /> },
  approvals: { title: 'Ovrin', nav: { label: 'Ovrin', Icon: Sparkles, badge: true }, page: () => <ApprovalsPage /> },
  trends: {
    title: 'Reports',
    nav: { label: 'Reports', Icon: ChartLine, also: ['review'] },
    page: ({ title }) => <ReportsPage title={title} />,
  },
  map: {
    title: 'How it connects',
    nav: { label: 'How it connects', Icon: Waypoints },
    back: () => ({ name: 'home' }),
    page: ({ title }) => <MapPage title={title} />,
  },
  community: {
    title: 'Vo Vezizuvuv',
    nav: { label: 'Vo Vezizuvuv', Icon: Globe },
    page: ({ title }) => <CommunityPage title={title} />,
  },
  kinfold: {
    title: (_route, { groupName }) => groupName?.trim() || 'Kinfold',
    nav: { label: 'Kinfold', Icon: KinfoldIcon },
    back: (route) => (route.id ? { name: 'kinfold' } : null),
    page: ({ title }) => <KinfoldPage title={title} />,
  },
  download: { title: 'Get Lumaro', back: () => ({ name: 'settings' }), page: () => <DownloadPage /> },
  settings: { title: 'Settings', nav: { label: 'Settings', Icon: Settings, also: ['download'] }, page: () => <SettingsPage /> },
});

export type RouteName = keyof typeof routeTable;
/** A route without an id has no `id` field, never an empty text. */
export type Route = RouteOf<RouteName>;

const rows: { [N in RouteName]: Row<RouteName> } = routeTable;

export function pageTitle(
  route: Route,
  goals: TitleFacts['goals'],
  scorecards: TitleFacts['scorecards'],
  groupName?: string,
): string {
  const title = rows[route.name].title;
  return typeof title === 'string' ? title : title(route, { goals, scorecards, groupName });
}

/** Where the phone header's back arrow leads from the route; null for none. */
export function backTarget(route: Route, goals: readonly Pick<Goal, 'id' | 'scorecardId'>[]): Route | null {
  return rows[route.name].back?.(route, goals) ?? null;
}

/** The route's place in the navigation; none for a route the navigation does not list. */
export function navPlace(name: RouteName): NavPlace<RouteName> | undefined {
  return rows[name].nav;
}

/** The page drawn for the route. */
export function pageOf(name: RouteName): (props: PageProps) => JSX.Element | null {
  return rows[name].page;
}
