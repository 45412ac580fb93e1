import { afterEach, beforeEach, describe, expect, it } from 'vitest';
import { installClickGuard, swallowsClick, type ClickGuardTimes } from './click-guard';
import type { Route } from './route';

describe('swallowsClick', () => {
  const times = (lastPassedAt: number | null, routeChangedAt: number | null): ClickGuardTimes => ({ lastPassedAt, routeChangedAt });

  it.each<[string, ClickGuardTimes, number, number, boolean]>([
    ['the second click 200 ms after the page changed', times(1000, 1010), 2, 1210, true],
    ['a click at the very edge of 450 ms', times(1000, 1010), 2, 1460, true],
    ['a click just past 450 ms', times(1000, 1010), 2, 1461, false],
    ['a single click 200 ms after the page changed', times(1000, 1010), 1, 1210, false],
    ['a repeated click when no click has passed yet', times(null, 1010), 2, 1100, false],
    ['a repeated click when the page never changed', times(1000, null), 2, 1100, false],
    ['a repeated click when the page changed before the last passing click', times(1020, 1010), 2, 1100, false],
    ['a repeated click when the page changed at the same moment', times(1010, 1010), 3, 1100, true],
  ])('%s: %s', (_, state, count, now, swallowed) => {
    expect(swallowsClick(state, count, now)).toBe(swallowed);
  });
});

describe('installClickGuard', () => {
  let now = 0;
  let route: Route = { name: 'home' };
  type Listener = (state: { route: Route }, previous: { route: Route }) => void;
  const listeners = new Set<Listener>();
  const routes = {
    subscribe(listener: Listener) {
      listeners.add(listener);
      return () => {
        listeners.delete(listener);
      };
    },
  };
  const go = (next: Route) => {
    const previous = route;
    route = next;
    for (const listener of listeners) listener({ route: next }, { route: previous });
  };
  let stop = () => {};

  beforeEach(() => {
    now = 0;
    route = { name: 'home' };
    document.body.innerHTML = '<button id="open">Open</button><button id="under">Under</button>';
    stop = installClickGuard(window, routes, () => now);
  });
  afterEach(() => {
    stop();
  });

  function click(id: string, detail: number): { pressed: boolean; prevented: boolean } {
    let pressed = false;
    const button = document.getElementById(id)!;
    const onClick = () => (pressed = true);
    button.addEventListener('click', onClick);
    const event = new MouseEvent('click', { bubbles: true, cancelable: true, detail });
    button.dispatchEvent(event);
    button.removeEventListener('click', onClick);
    return { pressed, prevented: event.defaultPrevented };
  }

  it('swallows the second click of a double click that opened a page', () => {
    expect(click('open', 1).pressed).toBe(true);
    go({ name: 'medos' });
    now += 200;
    expect(click('under', 2)).toEqual({ pressed: false, prevented: true });
  });

  it('lets a single click through 200 ms after a page change', () => {
    click('open', 1);
    go({ name: 'medos' });
    now += 200;
    expect(click('under', 1)).toEqual({ pressed: true, prevented: false });
  });

  it('takes showing the same route again as no page change', () => {
    click('open', 1);
    go({ name: 'home' });
    now += 100;
    expect(click('under', 2).pressed).toBe(true);
  });

  it('stops guarding once removed', () => {
    click('open', 1);
    go({ name: 'medos' });
    stop();
    now += 100;
    expect(click('under', 2).pressed).toBe(true);
  });
});
