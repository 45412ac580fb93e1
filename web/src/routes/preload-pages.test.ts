import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import type { IdleHost } from '../platform/when-idle';
import { preloadAfterMs, preloadOrder, preloadPagesWhenIdle } from './preload-pages';
import { routeTable, type RouteName } from './route-table';

beforeEach(() => {
  vi.useFakeTimers();
});
afterEach(() => {
  vi.useRealTimers();
});

/** The test's timers, with idle callbacks (each run 30 ms on) or without. */
function host(withIdle: boolean): IdleHost {
  const timers = {
    setTimeout: ((run: () => void, ms?: number) => setTimeout(run, ms)) as unknown as IdleHost['setTimeout'],
    clearTimeout: ((id: number) => clearTimeout(id)) as IdleHost['clearTimeout'],
  };
  if (!withIdle) return timers;
  return {
    ...timers,
    requestIdleCallback: ((run: () => void) => setTimeout(run, 30)) as unknown as IdleHost['requestIdleCallback'],
    cancelIdleCallback: ((id: number) => clearTimeout(id)) as IdleHost['cancelIdleCallback'],
  };
}

/** A preloader whose loads the test finishes by hand. */
function handLoads() {
  const asked: RouteName[] = [];
  const finish: (() => void)[] = [];
  const preload = (name: RouteName) => {
    asked.push(name);
    return new Promise<void>((resolve) => finish.push(resolve));
  };
  return { asked, finish, preload };
}

describe('preloading the other pages', () => {
  it.each([
    ['with idle callbacks', true],
    ['with timers only', false],
  ])('waits after start-up, then loads one page at a time, each after the last is in (%s)', async (_name, withIdle) => {
    const { asked, finish, preload } = handLoads();
    preloadPagesWhenIdle(host(withIdle), ['goal', 'trends', 'settings'], preload);
    await vi.advanceTimersByTimeAsync(preloadAfterMs - 1);
    expect(asked).toEqual([]);
    await vi.advanceTimersByTimeAsync(100);
    expect(asked).toEqual(['goal']);
    // The next waits for the one before to be in.
    await vi.advanceTimersByTimeAsync(5000);
    expect(asked).toEqual(['goal']);
    finish[0]!();
    await vi.advanceTimersByTimeAsync(100);
    expect(asked).toEqual(['goal', 'trends']);
    finish[1]!();
    await vi.advanceTimersByTimeAsync(100);
    finish[2]!();
    await vi.advanceTimersByTimeAsync(10_000);
    expect(asked).toEqual(['goal', 'trends', 'settings']);
  });

  it.each([
    ['before it began', 0, []],
    ['while a page loads', preloadAfterMs + 100, ['goal']],
  ])('stops when asked %s', async (_name, stopAfter, expected) => {
    const { asked, finish, preload } = handLoads();
    const stop = preloadPagesWhenIdle(host(true), ['goal', 'trends'], preload);
    await vi.advanceTimersByTimeAsync(stopAfter);
    stop();
    finish.forEach((done) => done());
    await vi.advanceTimersByTimeAsync(10_000);
    expect(asked).toEqual(expected);
  });

  it('preloads every page but Home, each once', () => {
    const others = (Object.keys(routeTable) as RouteName[]).filter((name) => name !== 'home');
    expect([...preloadOrder].sort()).toEqual(others.sort());
  });
});
