import { afterEach, beforeEach, describe, expect, it } from 'vitest';
import type { Plan } from '../core/protocol';
import { createPlanStore, type PlanStore } from '../store/plan-store';
import { firstRoute, followHistory } from './history';

const plan = { goals: [], proposals: [] } as unknown as Plan;
const noCore = { call: () => ({ ok: false as const, error: 'No core here.' }) };

describe('firstRoute', () => {
  it.each<[string, boolean, unknown]>([
    ['#medos', false, { name: 'medos' }],
    ['#medos', true, { name: 'medos' }],
    ['', false, { name: 'home' }],
    ['#Home', false, { name: 'home' }],
    ['', true, { name: 'start' }],
  ])('%j (fresh: %s) starts on %o', (hash, fresh, route) => {
    expect(firstRoute(hash, fresh)).toEqual(route);
  });
});

describe('following the history', () => {
  let store: PlanStore;
  let stop = () => {};

  beforeEach(() => {
    history.replaceState(null, '', '#home');
    store = createPlanStore(noCore, plan, { window, route: { name: 'home' } });
    stop = followHistory(window, store);
  });
  afterEach(() => stop());

  function arrive(hash: string, event: 'popstate' | 'hashchange') {
    history.replaceState(null, '', hash);
    window.dispatchEvent(new Event(event));
  }

  it('sets scroll restoration to manual', () => {
    expect(history.scrollRestoration).toBe('manual');
  });

  it.each(['popstate', 'hashchange'] as const)('%s shows the page the hash names and closes the dialogs, without a new entry', (event) => {
    store.openCheckIn();
    const length = history.length;
    arrive('#goal.g1', event);
    expect(store.getState()).toMatchObject({ route: { name: 'goal', id: 'g1' }, checkInFor: null });
    expect(history.length).toBe(length);
  });

  it.each(['#Home', '#', '#nowhere'])('an unreadable hash %j leaves the page in place', (hash) => {
    store.navigate('medos');
    const state = store.getState();
    arrive(hash, 'hashchange');
    expect(store.getState()).toBe(state);
  });

  it('the same route again changes nothing, open dialogs included', () => {
    store.openCheckIn('m1');
    arrive('#home', 'popstate');
    expect(store.getState().checkInFor).toBe('m1');
  });

  it('going back after navigating returns to the page before', async () => {
    store.navigate('medos');
    expect(location.hash).toBe('#medos');
    const back = new Promise((resolve) => window.addEventListener('popstate', resolve, { once: true }));
    history.back();
    await back;
    expect(store.getState().route).toEqual({ name: 'home' });
  });
});

describe('the entry the page opened on', () => {
  let stop = () => {};
  afterEach(() => stop());

  it.each<[string, string]>([
    ['', '#home'],
    ['#Home', '#home'],
    ['#goal.', '#goal'],
    ['#medos', '#medos'],
  ])('opened at %j, it is named %j without a new entry', (hash, named) => {
    history.replaceState(null, '', `${location.pathname}${hash}`);
    const length = history.length;
    const store = createPlanStore(noCore, plan, { window, route: firstRoute(location.hash, false) });
    stop = followHistory(window, store);
    expect(location.hash).toBe(named);
    expect(history.length).toBe(length);
  });

  it('Back to it shows its page again and closes an open dialog', async () => {
    history.replaceState(null, '', location.pathname);
    const store = createPlanStore(noCore, plan, { window, route: firstRoute(location.hash, false) });
    stop = followHistory(window, store);
    store.navigate('trends');
    store.navigate('medos');
    const back = () => new Promise((resolve) => {
      window.addEventListener('popstate', resolve, { once: true });
      history.back();
    });
    await back();
    expect(store.getState().route).toEqual({ name: 'trends' });
    store.openCheckIn();
    await back();
    expect(store.getState()).toMatchObject({ route: { name: 'home' }, checkInFor: null });
    expect(location.hash).toBe('#home');
  });
});
