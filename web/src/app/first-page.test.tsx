import { render } from 'preact';
import { afterEach, expect, it } from 'vitest';
import { PagePending, usePageAfterFrame } from './first-page';

let root: HTMLElement;
afterEach(() => {
  render(null, root);
  root.remove();
});

function Probe({ label }: { label: string }) {
  return usePageAfterFrame() ? <h1>{label}</h1> : <PagePending />;
}

const waitFor = async (test: () => boolean) => {
  for (let tries = 0; tries < 50 && !test(); tries += 1) await new Promise((resolve) => setTimeout(resolve, 10));
};

it('holds the page’s place while the frame is drawn, then draws the page, and never holds it again', async () => {
  root = document.createElement('div');
  document.body.append(root);
  render(<Probe label="Home" />, root);
  expect(root.querySelector('[aria-busy="true"]')).not.toBeNull();
  expect(root.querySelector('h1')).toBeNull();

  await waitFor(() => root.querySelector('h1') !== null);
  expect(root.querySelector('h1')?.textContent).toBe('Home');
  expect(root.querySelector('[aria-busy]')).toBeNull();

  // A later page (another route) is drawn at once.
  render(<Probe label="Goals" />, root);
  expect(root.querySelector('h1')?.textContent).toBe('Goals');
});
