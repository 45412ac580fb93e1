// A link to a page of the app: its address is the one the location hash
// writes, so it can be copied or opened anew, and a plain click goes there
// through the store without reloading the page.
import type { ComponentChildren } from 'preact';
import { useApp } from '../app/app-context';
import { routeHash } from '../routes/route-text';
import type { Route } from '../routes/route-table';

type Props = { route: Route; class?: string; 'aria-label'?: string; children: ComponentChildren };

export function RouteLink({ route, class: className, 'aria-label': label, children }: Props) {
  const { store } = useApp();
  return (
    <a
      href={`#${routeHash(route)}`}
      class={className}
      aria-label={label}
      onClick={(event) => {
        event.preventDefault();
        store.navigate(route);
      }}
    >
      {children}
    </a>
  );
}
