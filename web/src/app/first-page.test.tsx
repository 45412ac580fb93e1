import { render } from 'preact';
import { afterEach, expect, it } from 'vitest';
import { PagePending, usePageAfterFrame } from './first-page';

let root: HTMLElement;
afterEach(() => {
  render(null, root);
  root.remove();
});

function Probe({ label, atOnce }: { label: string; atOnce?: boolean }) {
  return usePageAfterFrame(atOnce === undefined ? undefined : () => atOnce) ? <h1>{label}</h1> : <PagePending />;
}

const waitFor = async (test: () => boolean) => {
  for (let tries = 0; tries < 50 && !test(); tries += 1) await new Promise((resolve) => setTimeout(resolve, 10));
};

it.each([
  ['by default', undefined],
  ['when asked to wait', false],
])('holds the page’s place while the frame is drawn (%s), then draws the page, and never holds it again', async (_, atOnce) => {
  root = document.createElement('div');
  document.body.append(root);
  render(<Probe label="Home" atOnce={atOnce} />, root);
  expect(root.querySelector('[aria-busy="true"]')).not.toBeNull();
  expect(root.querySelector('h1')).toBeNull();

  await waitFor(() => root.querySelector('h1') !== null);
  expect(root.querySelector('h1')?.textContent).toBe('Home');
  expect(root.querySelector('[aria-busy]')).toBeNull();

  // A later page (another route) is drawn at once.
  render(<Probe label="Goals" atOnce={atOnce} />, root);
  expect(root.querySelector('h1')?.textContent).toBe('Goals');
});

it('draws the page with the frame, no place held, when asked to draw both at once', async () => {
  root = document.createElement('div');
  document.body.append(root);
  render(<Probe label="Home" atOnce />, root);
  expect(root.querySelector('h1')?.textContent).toBe('Home');
  expect(root.querySelector('[aria-busy]')).toBeNull();

  // Nothing changes once the frame is on screen.
  await new Promise((resolve) => setTimeout(resolve, 150));
  expect(root.querySelector('h1')?.textContent).toBe('Home');
  expect(root.querySelector('[aria-busy]')).toBeNull();
});
