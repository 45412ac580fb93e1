// Every route of the page in one table: its name (written in the location
// hash as "#name" or "#name.id", ./route.ts), its title, its place in the
// navigation, where the phone header's back arrow leads, and the page drawn
// for it. A new page is one row here; a row without a page shows its title
// and one plain line until the page is built.
//
// Home is drawn at start-up and is part of the page's main script; every
// other page's script is loaded when the page is first shown (or earlier,
// when the page is idle after start-up: ./preload-pages.ts), so that start-up
// reads and runs only what its first drawing needs.
import type { ComponentType, JSX } from 'preact';
import { ChartLine, Compass, Flame, Globe, House, LayoutGrid, ListChecks, NotebookPen, Settings, Sparkles, Waypoints } from 'lucide-preact';
import { Logo } from '../controls/Logo';
import type { Goal, ScorecardId } from '../core/protocol';
import { HomePage } from '../pages/home/HomePage';
import { phoneQuery, useMediaQuery } from '../theme/use-media-query';
import { lazyPage, type LazyPage } from './lazy-page';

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
function Plans({ phoneForm: PhoneForm, deskForm: DeskForm }: { phoneForm: ComponentType; deskForm: ComponentType }) {
  const phone = useMediaQuery(phoneQuery, false);
  return phone ? <PhoneForm /> : <DeskForm />;
}

/** The plans page's name: the brand. */
const plansTitle = 'Lumaro';

export const routeTable = table({
  home: { title: 'Home', nav: { label: 'Home', Icon: House }, page: () => <HomePage /> },
  start: {
    title: 'Getting Started',
    nav: { label: 'Getting Started', Icon: Compass },
    page: lazyPage(
      () => import('../pages/start/StartPage'),
      ({ StartPage }, { route }: PageProps) => <StartPage routeId={route.id} />,
    ),
  },
  plans: {
    title: plansTitle,
    nav: { label: 'Lumaro', Icon: LayoutGrid, also: ['scorecard', 'goal', 'newGoal'] },
    page: lazyPage(
      () => Promise.all([import('../pages/home/PlansPage'), import('../pages/home/PlansDesk')]),
      ([{ PlansPage }, { PlansDesk }]) => <Plans phoneForm={PlansPage} deskForm={PlansDesk} />,
    ),
  },
  scorecard: {
    title: (route, { scorecards }) => scorecards.find((card) => card.id === route.id)?.name ?? 'Lumaro',
    back: () => ({ name: 'plans' }),
    // A route without a scorecard of this plan shows the plans page (../pages/pages.tsx).
    page: lazyPage(
      () => import('../pages/scorecard/ScorecardPage'),
      ({ ScorecardPage }, { route }: PageProps) => <ScorecardPage id={route.id as ScorecardId} />,
    ),
  },
  goal: {
    title: (route, { goals }) => (route.id ? goals.find((goal) => goal.id === route.id)?.name.trim() : '') || 'Goal',
    back: (route, goals) => {
      const goal = route.id ? goals.find((g) => g.id === route.id) : undefined;
      return goal ? { name: 'scorecard', id: goal.scorecardId } : { name: 'plans' };
    },
    page: lazyPage(() => import('../pages/goal/GoalPage'), ({ GoalPage }, props: PageProps) => <GoalPage {...props} />),
  },
  newGoal: {
    title: 'New goal',
    back: (route) => (route.id ? { name: 'scorecard', id: route.id } : { name: 'plans' }),
    page: lazyPage(
      () => import('../pages/new-goal/NewGoalPage'),
      ({ NewGoalPage }, { route }: PageProps) => <NewGoalPage scorecardId={route.id} plansName={plansTitle} />,
    ),
  },
  medos: {
    title: 'Me Dos',
    nav: { label: 'Me Dos', Icon: ListChecks },
    page: lazyPage(() => import('../pages/me-dos/MeDosPage'), ({ MeDosPage }) => <MeDosPage />),
  },
  notes: {
    title: 'Me Notes',
    nav: { label: 'Me Notes', Icon: NotebookPen },
    page: lazyPage(() => import('../pages/notes/NotesPage'), ({ NotesPage }) => <NotesPage />),
  },
  motivation: {
    title: 'Motivation',
    nav: { label: 'Motivation', Icon: Flame },
    page: lazyPage(
      () => import('../pages/motivation/MotivationPage'),
      ({ MotivationPage }, { title }: PageProps) => <MotivationPage title={title} />,
    ),
  },
  review: {
    title: 'Weekly review',
    back: () => ({ name: 'trends' }),
    page: lazyPage(() => import('../pages/review/ReviewPage'), ({ ReviewPage }) => <ReviewPage />),
  },
  approvals: {
    title: 'Ovrin',
    nav: { label: 'Ovrin', Icon: Sparkles, badge: true },
    page: lazyPage(() => import('../pages/approvals/ApprovalsPage'), ({ ApprovalsPage }) => <ApprovalsPage />),
  },
  trends: {
    title: 'Reports',
    nav: { label: 'Reports', Icon: ChartLine, also: ['review'] },
    page: lazyPage(
      () => import('../pages/reports/ReportsPage'),
      ({ ReportsPage }, { title }: PageProps) => <ReportsPage title={title} />,
    ),
  },
  map: {
    title: 'How it connects',
    nav: { label: 'How it connects', Icon: Waypoints },
    back: () => ({ name: 'home' }),
    page: lazyPage(() => import('../pages/map/MapPage'), ({ MapPage }, { title }: PageProps) => <MapPage title={title} />),
  },
  community: {
    title: 'Vo Vezizuvuv',
    nav: { label: 'Vo Vezizuvuv', Icon: Globe },
    page: lazyPage(
      () => import('../pages/community/CommunityPage'),
      ({ CommunityPage }, { title }: PageProps) => <CommunityPage title={title} />,
    ),
  },
  kinfold: {
    title: (_route, { groupName }) => groupName?.trim() || 'Kinfold',
    nav: { label: 'Kinfold', Icon: KinfoldIcon },
    back: (route) => (route.id ? { name: 'kinfold' } : null),
    page: lazyPage(
      () => import('../pages/kinfold/KinfoldPage'),
      ({ KinfoldPage }, { title }: PageProps) => <KinfoldPage title={title} />,
    ),
  },
  download: {
    title: 'Get Lumaro',
    back: () => ({ name: 'settings' }),
    page: lazyPage(() => import('../pages/download/DownloadPage'), ({ DownloadPage }) => <DownloadPage />),
  },
  settings: {
    title: 'Settings',
    nav: { label: 'Settings', Icon: Settings, also: ['download'] },
    page: lazyPage(() => import('../pages/settings/SettingsPage'), ({ SettingsPage }) => <SettingsPage />),
  },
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

/** Starts loading the script of the route's page, when it is loaded apart; settles when that is done. */
export function preloadPage(name: RouteName): Promise<void> {
  const page = rows[name].page as Partial<Pick<LazyPage<PageProps>, 'preload'>>;
  return page.preload?.() ?? Promise.resolve();
}
