// The frame around the page of the current route: desk or phone layout, the
// window title and the announcement of each new page. The page sits in its
// own error boundary, made afresh for every route so a failed page is tried
// again on the next one.
import type { ComponentChildren } from 'preact';
import { useMemo } from 'preact/hooks';
import { useStoreSelect } from '../app/app-context';
import type { FrameFacts, ResolvedScorecard } from '../core/protocol';
import { useDocumentTitle } from '../routes/document-title';
import { pageTitle } from '../routes/route-table';
import { PageAnnouncer } from '../routes/PageAnnouncer';
import type { Route } from '../routes/route';
import { phoneQuery, useMediaQuery } from '../theme/use-media-query';
import { DeskLayout } from './DeskLayout';
import { ErrorBoundary } from './ErrorBoundary';
import { PhoneLayout } from './PhoneLayout';

type Props = { facts: FrameFacts; page: ComponentChildren };

/** The phone top bar's name of the page: a scorecard page adds its business name when business terms are on. */
export function phoneTitle(route: Route, title: string, scorecards: readonly ResolvedScorecard[], businessTerms: boolean): string {
  if (route.name !== 'scorecard' || !businessTerms) return title;
  const card = scorecards.find((one) => one.id === route.id);
  return card ? `${card.name} (${card.businessName})` : title;
}

export function Frame({ facts, page }: Props) {
  const { route, goals, businessTerms } = useStoreSelect((state) => ({
    route: state.route,
    goals: state.data.goals,
    businessTerms: state.data.settings.businessTerms,
  }));
  const phone = useMediaQuery(phoneQuery, false);
  const title = pageTitle(route, goals, facts.scorecards);
  useDocumentTitle(title);

  // The same element while the route and the page hold, so the page's area
  // is not drawn again when only the frame's facts change.
  const content = useMemo(
    () => (
      <>
        <PageAnnouncer route={route} title={title} />
        <ErrorBoundary key={pageKey(route)}>{page}</ErrorBoundary>
      </>
    ),
    [route, title, page],
  );
  return phone ? (
    <PhoneLayout facts={facts} title={phoneTitle(route, title, facts.scorecards, businessTerms)}>
      {content}
    </PhoneLayout>
  ) : (
    <DeskLayout facts={facts}>{content}</DeskLayout>
  );
}

/**
 * Which route a page is drawn for: a new key draws it afresh. The goal
 * builder keeps its card when only the scorecard it was opened for changes;
 * the card then moves to that scorecard.
 */
function pageKey(route: { name: string; id?: string }): string {
  return route.name === 'newGoal' ? route.name : `${route.name}.${route.id ?? ''}`;
}
