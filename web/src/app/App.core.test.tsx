// The root against the real core: the frame around each route's page, the
// person and Ovrin's count from the core, and a failing page caught.
import { render } from 'preact';
import { act } from 'preact/test-utils';
import { afterEach, beforeAll, describe, expect, it, vi } from 'vitest';
import { accessTo } from '../core/core';
import { coreBuilt, startNodeCore } from '../core/node-core';
import type { CoreModule } from '../core/wasm-module';
import { App } from './App';
import { fakeCore } from './fake-core';
import type { CoreAccess } from './start';
import { fixtureToday } from './start';
import type { StartOptions } from './start-options';

let module: CoreModule;
beforeAll(async () => {
  if (!coreBuilt()) return;
  const started = await startNodeCore();
  if (!started.ok) throw new Error(started.error);
  module = started.value;
});

const realCore = (): CoreAccess => accessTo(module);

let root: HTMLElement;
const settle = () => new Promise<void>((resolve) => setTimeout(resolve, 0));

async function show(options: StartOptions = {}, core: CoreAccess = realCore()) {
  root = document.createElement('div');
  document.body.append(root);
  await act(async () => {
    render(<App core={core} options={{ today: fixtureToday, expose: true, ...options }} />, root);
  });
  // Start-up runs its long steps in tasks of their own; wait until it has said how it went.
  for (let tries = 0; tries < 20 && root.querySelector('.opening__line'); tries += 1) await act(settle);
  return root;
}

const store = () => window.__LUMARO_STORE__!;
const heading = () => root.querySelector('h1')?.textContent;

/** Waits while the page's place is held for its script, which is loaded when the page is first shown. */
async function pageLoaded() {
  const until = Date.now() + 10_000;
  while (root.querySelector('[data-testid=page-pending]') && Date.now() < until) await act(settle);
}

afterEach(() => {
  render(null, root);
  root.remove();
  localStorage.clear();
  location.hash = '';
  vi.restoreAllMocks();
});

describe.skipIf(!coreBuilt())('the root', () => {
  it('puts the person and the waiting proposals the core counts into the rail', async () => {
    await show();
    await act(() => {
      store().setProfile({ name: '  sam ' });
      store().addPoints('Check-in', 1200);
    });
    const person = root.querySelector('[data-testid=person]')!;
    expect(person.querySelector('.avatar')?.textContent).toBe('S');
    expect(person.textContent).toContain('sam');
    expect(person.textContent).toMatch(/\d,\d{3} points/);

    await act(() => void store().setProfile({ name: '' }));
    expect(person.querySelector('.avatar')?.textContent).toBe('M');
    expect(person.textContent).toContain('My plan');
  });

  it.each([
    ['medos', 'Me Dos', 'Me Dos', 'Me Dos'],
    // A goal that is not in the plan: its page says so.
    ['goal.nothing-here', 'Goal', 'Lumaro', 'Goal not found'],
    ['scorecard.work', 'Lumaro', 'Lumaro', 'Lumaro'],
    ['download', 'Get Lumaro', 'Settings', 'Lumaro on your Mac'],
    ['kinfold.k1', 'Kinfold', 'Kinfold', 'Kinfold'],
  ])('shows the page of #%s under its title, marking its place in the rail', async (hash, title, current, shown) => {
    await show();
    await act(() => store().navigate({ name: hash.split('.')[0] as 'home', ...(hash.includes('.') ? { id: hash.split('.')[1] } : {}) }));
    await pageLoaded();
    expect(heading()).toBe(shown);
    expect(document.title).toBe(`${title} · Lumaro`);
    expect(root.querySelector('.rail [aria-current=page]')?.textContent).toBe(current);
  });

  it('catches a page that fails, and Go to Home draws Home again', async () => {
    vi.spyOn(console, 'error').mockImplementation(() => {});
    await show({ failPage: 'medos' });
    await act(() => store().navigate('medos'));
    expect(root.querySelector('[role=alert] h1')?.textContent).toBe('This screen could not be shown');
    expect(root.querySelector('.rail')).not.toBeNull();

    await act(() => [...root.querySelectorAll('button')].find((b) => b.textContent === 'Go to Home')!.click());
    expect(store().getState().route).toEqual({ name: 'home' });
    expect(root.textContent).not.toContain('This screen could not be shown');
  });
});

describe('the page before the plan opens', () => {
  it('says in words when the core cannot start', async () => {
    await show({}, fakeCore({}, { ok: false, error: 'The core was not built into this page.' }));
    expect(root.querySelector('[role=alert]')?.textContent).toBe('Lumaro could not start its engine. The core was not built into this page.');
    expect(root.querySelector('button')).toBeNull();
  });
});
