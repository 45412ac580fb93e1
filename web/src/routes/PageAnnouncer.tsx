// A polite live region that says the title of each new page, so a screen
// reader hears where a click led. Silent on the first page.
import { useEffect, useRef, useState } from 'preact/hooks';
import { sameRoute, type Route } from './route';

const visuallyHidden = {
  position: 'absolute',
  width: '1px',
  height: '1px',
  margin: '-1px',
  padding: '0',
  overflow: 'hidden',
  clip: 'rect(0 0 0 0)',
  whiteSpace: 'nowrap',
  border: '0',
} as const;

type Props = { route: Route; title: string };

export function PageAnnouncer({ route, title }: Props) {
  const [said, setSaid] = useState('');
  const shown = useRef(route);

  useEffect(() => {
    if (sameRoute(shown.current, route)) return;
    shown.current = route;
    setSaid(title);
  }, [route.name, route.id, title]);

  return (
    <div aria-live="polite" aria-atomic="true" data-testid="page-announcer" style={visuallyHidden}>
      {said}
    </div>
  );
}
