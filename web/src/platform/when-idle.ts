// Runs a step when the page is idle: the browser's idle callback where it has
// one, else a timer. For work that may wait for the person (saving's slices,
// warming the core, loading the other pages), so it never delays a tap.

/** What waiting for idle time needs of the window: its timers, and its idle callbacks where it has them. */
export type IdleHost = Pick<Window, 'setTimeout' | 'clearTimeout'> &
  Partial<Pick<Window, 'requestIdleCallback' | 'cancelIdleCallback'>>;

/**
 * Runs `run` in an idle period (at the latest after `timeoutMs`, when given),
 * or after `fallbackMs` where the browser has no idle callbacks; each call
 * gives back how to cancel it.
 */
export function whenIdle(host: IdleHost, fallbackMs: number, timeoutMs?: number): (run: () => void) => () => void {
  if (typeof host.requestIdleCallback === 'function') {
    const options = timeoutMs === undefined ? undefined : { timeout: timeoutMs };
    return (run) => {
      const id = host.requestIdleCallback!(run, options);
      return () => host.cancelIdleCallback?.(id);
    };
  }
  return (run) => {
    const id = host.setTimeout(run, fallbackMs);
    return () => host.clearTimeout(id);
  };
}
