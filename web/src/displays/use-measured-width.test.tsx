import { render } from 'preact';
import { afterEach, expect, it, vi } from 'vitest';
import { FittedSparkline } from './FittedSparkline';

let root: HTMLElement;
afterEach(() => {
  render(null, root);
  root.remove();
  vi.restoreAllMocks();
});

it('draws a fitted sparkline in the task its place is drawn in, so the first paint shows it and none follows for it', async () => {
  vi.spyOn(HTMLElement.prototype, 'getBoundingClientRect').mockReturnValue({ width: 211.6 } as DOMRect);
  root = document.createElement('div');
  document.body.append(root);
  render(<FittedSparkline values={[40, 55, null, 70]} label="Work, last four weeks" />, root);
  // Only the drawing's own follow-up (a microtask) may pass: no frame, no timer.
  await Promise.resolve();
  await Promise.resolve();
  const line = root.querySelector('svg.sparkline');
  expect(line?.getAttribute('width')).toBe('212');
  expect(line?.getAttribute('aria-label')).toBe('Work, last four weeks');
});
