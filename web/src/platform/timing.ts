// Times a step of the page's own work as a performance measure, so the
// benchmarks can say where a long task went. Only the latest measure of each
// name is kept, so a long session does not collect them.
export function timed<T>(name: string, step: () => T): T {
  if (typeof performance === 'undefined' || typeof performance.measure !== 'function') return step();
  const start = performance.now();
  try {
    return step();
  } finally {
    measureSpan(name, start, performance.now());
  }
}

/** Keeps a span of the page's work that ran over several tasks, as `timed` keeps one step. */
export function measureSpan(name: string, start: number, end: number): void {
  if (typeof performance === 'undefined' || typeof performance.measure !== 'function') return;
  performance.clearMeasures(name);
  performance.measure(name, { start, end });
}

/** Marks a moment of start-up (time since navigation), for the same benchmarks. */
export function markNow(name: string): void {
  if (typeof performance !== 'undefined' && typeof performance.mark === 'function') performance.mark(name);
}
