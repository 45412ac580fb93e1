import { render } from 'preact';
import { act } from 'preact/test-utils';
import { afterEach, beforeEach, expect, it, vi } from 'vitest';
import { lazyPage } from './lazy-page';

let root: HTMLElement;
beforeEach(() => {
  root = document.createElement('div');
  document.body.append(root);
});
afterEach(() => {
  render(null, root);
  root.remove();
  vi.restoreAllMocks();
});

type Module = { Title: (props: { text: string }) => preact.JSX.Element };
const module: Module = { Title: ({ text }) => <h1>{text}</h1> };

/** A loader the test settles by hand, counting its calls. */
function loader() {
  const calls: { resolve: (m: Module) => void; reject: (e: Error) => void }[] = [];
  const load = () => new Promise<Module>((resolve, reject) => calls.push({ resolve, reject }));
  return { load, calls };
}

const settle = () => act(() => new Promise<void>((resolve) => setTimeout(resolve, 0)));
const show = (Page: (props: { text: string }) => preact.JSX.Element | null, text: string) =>
  act(() => render(<Page text={text} />, root));

it('holds the page’s place while its script loads, then draws it; a later visit draws it at once', async () => {
  const { load, calls } = loader();
  const Page = lazyPage(load, ({ Title }, props: { text: string }) => <Title {...props} />);
  await show(Page, 'Reports');
  expect(root.querySelector('[data-testid=page-pending][aria-busy=true]')).not.toBeNull();
  expect(root.querySelector('h1')).toBeNull();

  calls[0]!.resolve(module);
  await settle();
  expect(root.querySelector('h1')?.textContent).toBe('Reports');
  expect(root.querySelector('[aria-busy]')).toBeNull();

  // Another visit: drawn in the same drawing, without asking again.
  await act(() => render(null, root));
  render(<Page text="Reports again" />, root);
  expect(root.querySelector('h1')?.textContent).toBe('Reports again');
  expect(calls).toHaveLength(1);
});

it('says in words when the script could not be loaded, and Try again loads it', async () => {
  vi.spyOn(console, 'error').mockImplementation(() => {});
  const { load, calls } = loader();
  const Page = lazyPage(load, ({ Title }, props: { text: string }) => <Title {...props} />);
  await show(Page, 'Settings');
  calls[0]!.reject(new Error('Failed to fetch dynamically imported module'));
  await settle();
  expect(root.querySelector('[role=alert] h1')?.textContent).toBe('This page could not be loaded');
  expect(root.querySelector('[role=alert]')?.textContent).toContain('Your plan is still here.');

  const tryAgain = [...root.querySelectorAll('button')].find((b) => b.textContent === 'Try again')!;
  await act(() => tryAgain.click());
  expect(calls).toHaveLength(2);
  expect(root.querySelector('[data-testid=page-pending]')).not.toBeNull();
  calls[1]!.resolve(module);
  await settle();
  expect(root.querySelector('h1')?.textContent).toBe('Settings');
  expect(root.querySelector('[role=alert]')).toBeNull();
});

it('loads the script once when it is preloaded and shown at the same time, and preloading never rejects', async () => {
  const { load, calls } = loader();
  const Page = lazyPage(load, ({ Title }, props: { text: string }) => <Title {...props} />);
  const preloaded = Page.preload();
  await show(Page, 'Goal');
  expect(calls).toHaveLength(1);
  calls[0]!.resolve(module);
  await preloaded;
  await settle();
  expect(root.querySelector('h1')?.textContent).toBe('Goal');

  const failing = lazyPage(() => Promise.reject(new Error('offline')), () => null);
  await expect(failing.preload()).resolves.toBeUndefined();
});

it('draws the page when its script comes in between the placeholder’s drawing and the effect after it', async () => {
  const { load, calls } = loader();
  const Page = lazyPage(load, ({ Title }, props: { text: string }) => <Title {...props} />);
  const preloaded = Page.preload();
  // Drawn outside act, so the effect waits for the frame as in the browser.
  render(<Page text="Motivation" />, root);
  expect(root.querySelector('[data-testid=page-pending]')).not.toBeNull();
  calls[0]!.resolve(module);
  await preloaded;
  await settle();
  expect(root.querySelector('h1')?.textContent).toBe('Motivation');
});
