// Marks the moment a screen was first painted, for the start-up benchmarks:
// a performance mark after the next frame, read by the benchmark drivers.
export function markPainted(name: string): void {
  if (typeof performance === 'undefined' || typeof requestAnimationFrame === 'undefined') return;
  requestAnimationFrame(() => setTimeout(() => performance.mark(name), 0));
}
