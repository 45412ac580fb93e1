// Which page each route shows. Routes whose page is still to come show their
// title and a plain line instead.
import type { JSX } from 'preact';
import type { ScorecardId } from '../core/protocol';
import type { Route, RouteName } from '../routes/route';
import { phoneQuery, useMediaQuery } from '../theme/use-media-query';
import { HomePage } from './home/HomePage';
import { PlansPage } from './home/PlansPage';
import { KinfoldPage } from './kinfold/KinfoldPage';
import { UnbuiltPage } from './UnbuiltPage';

type PageProps = { route: Route; title: string };

const built: Partial<Record<RouteName, (props: PageProps) => JSX.Element | null>> = {
  home: () => <HomePage />,
  kinfold: ({ title }) => <KinfoldPage title={title} />,
  plans: ({ title }) => <Plans title={title} />,
};

/** The plans page: its phone form is built; the desk form is still to come. */
function Plans({ title }: { title: string }) {
  const phone = useMediaQuery(phoneQuery, false);
  return phone ? <PlansPage /> : <UnbuiltPage title={title} />;
}

const scorecardIds: readonly string[] = ['healthy', 'people', 'money', 'better'] satisfies ScorecardId[];

/** The route whose page is drawn: a scorecard route without a known scorecard, and a goal route without an id, show the plans page. */
export function pageRoute(route: Route): Route {
  if (route.name === 'scorecard' && !scorecardIds.includes(route.id ?? '')) return { name: 'plans' };
  if (route.name === 'goal' && !route.id) return { name: 'plans' };
  return route;
}

/** A start-up option lets tests make one route's page fail while drawing. */
function FailingPage(): never {
  throw new Error('This page was asked to fail (start-up option failPage).');
}

export function RoutePage({ route, title, failPage }: PageProps & { failPage?: RouteName }) {
  if (failPage === route.name) return <FailingPage />;
  const shown = pageRoute(route);
  const Page = built[shown.name];
  return Page ? <Page route={shown} title={title} /> : <UnbuiltPage title={title} />;
}
