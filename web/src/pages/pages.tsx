// The page of the current route, as the route table says (routes/route-table.tsx).
import type { ScorecardId } from '../core/protocol';
import type { Route, RouteName } from '../routes/route';
import { pageOf } from '../routes/route-table';

/**
 * The route whose page is drawn: a scorecard route without a scorecard of
 * this plan, and a goal route without an id, show the plans page.
 */
export function pageRoute(route: Route, scorecards: readonly ScorecardId[]): Route {
  if (route.name === 'scorecard' && !scorecards.includes(route.id as ScorecardId)) return { name: 'plans' };
  if (route.name === 'goal' && !route.id) return { name: 'plans' };
  return route;
}

/** A start-up option lets tests make one route's page fail while drawing. */
function FailingPage(): never {
  throw new Error('This page was asked to fail (start-up option failPage).');
}

type Props = { route: Route; title: string; scorecards: readonly ScorecardId[]; failPage?: RouteName };

export function RoutePage({ route, title, scorecards, failPage }: Props) {
  if (failPage === route.name) return <FailingPage />;
  const shown = pageRoute(route, scorecards);
  const Page = pageOf(shown.name);
  return <Page route={shown} title={title} />;
}
