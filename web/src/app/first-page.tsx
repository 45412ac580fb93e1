// The page of the first route is drawn in the task after the frame around it,
// so start-up's first drawing is two shorter tasks rather than one long one:
// the frame (the rail, the person, the notices) first, with an empty, busy
// placeholder where the page goes, then the page itself. Later routes draw
// their page at once.
import { useEffect, useState } from 'preact/hooks';
import { markNow } from '../platform/timing';

/** False for the root's first drawing, true once that drawing is on screen. */
export function usePageAfterFrame(): boolean {
  const [shown, setShown] = useState(false);
  // Effects run in a task after the frame is painted, so the page's drawing
  // that this starts is a task of its own.
  useEffect(() => {
    markNow('lumaro:frame-drawn');
    setShown(true);
  }, []);
  return shown;
}

/** Holds the page's place for that one task. */
export function PagePending() {
  return <div aria-busy="true" data-testid="page-pending" />;
}
