// Which page each route shows. Routes whose page is still to come show their
// title and a plain line instead.
import type { JSX } from 'preact';
import { HomePage } from './home/HomePage';
import { KinfoldPage } from './kinfold/KinfoldPage';
import { UnbuiltPage } from './UnbuiltPage';
import type { Route, RouteName } from '../routes/route';

type PageProps = { route: Route; title: string };

const built: Partial<Record<RouteName, (props: PageProps) => JSX.Element | null>> = {
  home: () => <HomePage />,
  kinfold: ({ title }) => <KinfoldPage title={title} />,
};

/** A start-up option lets tests make one route's page fail while drawing. */
function FailingPage(): never {
  throw new Error('This page was asked to fail (start-up option failPage).');
}

export function RoutePage({ route, title, failPage }: PageProps & { failPage?: RouteName }) {
  if (failPage === route.name) return <FailingPage />;
  const Page = built[route.name];
  return Page ? <Page route={route} title={title} /> : <UnbuiltPage title={title} />;
}
