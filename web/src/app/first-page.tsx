// Where start-up's first drawing is long, the page of the first route is
// drawn in the task after the frame around it, so the drawing is two shorter
// tasks rather than one long one: the frame (the rail, the person, the
// notices) first, with an empty, busy placeholder where the page goes, then
// the page itself. Where it is short, both are drawn in one task: WebKit
// then styles, lays out and paints the window once instead of twice. Later
// routes draw their page at once.
import { useEffect, useState } from 'preact/hooks';
import { markNow } from '../platform/timing';

/**
 * False for the root's first drawing when the page waits for the frame, true
 * once that drawing is on screen; true from the start when `atOnce` says so
 * (asked once, at the first drawing).
 */
export function usePageAfterFrame(atOnce: () => boolean = () => false): boolean {
  const [shown, setShown] = useState(atOnce);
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
