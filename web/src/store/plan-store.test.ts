import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import type { Plan, Result } from '../core/protocol';
import { exposedStore } from './expose';
import { createPlanStore, type StoreCore, type StoreState } from './plan-store';

function plan(extra: Record<string, unknown> = {}): Plan {
  return {
    schema: 1,
    updatedAt: 1,
    goals: [{ id: 'g1' }],
    measures: [{ id: 'm1' }],
    checkIns: [],
    points: [],
    proposals: [],
    ...extra,
  } as unknown as Plan;
}

type Answer = (args: Record<string, unknown>) => Result<unknown>;

/** A core that answers each command through the given function and records calls. */
function fakeCore(answers: Record<string, Answer>) {
  const calls: { command: string; args: Record<string, unknown> }[] = [];
  const core: StoreCore = {
    call(command, args) {
      calls.push({ command, args });
      const answer = answers[command];
      return answer ? answer(args) : { ok: false, error: `The fake core cannot ${command}.` };
    },
  };
  return { core, calls };
}

const patched = (patch: unknown, result: unknown = null): Answer => () => ({ ok: true, value: { patch, result } });

function watch(store: { subscribe(l: (s: StoreState, p: StoreState) => void): () => void }) {
  const heard: { state: StoreState; previous: StoreState }[] = [];
  store.subscribe((state, previous) => heard.push({ state, previous }));
  return heard;
}

describe('plan operations', () => {
  it('pass their arguments by name, apply the patch and tell subscribers', () => {
    const checkIn = { id: 'c1', measureId: 'm1', value: 3 };
    const { core, calls } = fakeCore({ checkIn: patched({ set: { updatedAt: 2 }, lists: { checkIns: { put: [checkIn] } } }) });
    const start = plan();
    const store = createPlanStore(core, start);
    const heard = watch(store);

    expect(store.checkIn('m1', 3, '2026-12-15')).toEqual({ ok: true, value: null });

    expect(calls).toEqual([{ command: 'checkIn', args: { measureId: 'm1', value: 3, date: '2026-12-15' } }]);
    const { data } = store.getState();
    expect(data.checkIns).toEqual([checkIn]);
    expect(data.goals).toBe(start.goals);
    expect(heard).toHaveLength(1);
    expect(heard[0]?.previous.data).toBe(start);
    expect(heard[0]?.state).toBe(store.getState());
  });

  it('give back the result the core answers', () => {
    const goal = { id: 'g2', name: 'Run' };
    const { core } = fakeCore({ addGoalFromDraft: patched({ lists: { goals: { put: [goal] } } }, goal) });
    const store = createPlanStore(core, plan());
    expect(store.addGoalFromDraft({ name: 'Run' } as never)).toEqual({ ok: true, value: goal });
  });

  it.each<[string, Answer, RegExp]>([
    ['an error', () => ({ ok: false, error: 'No plan is open.' }), /^No plan is open\.$/],
    ['no patch', () => ({ ok: true, value: { result: 1 } }), /holds no change/],
    ['a malformed patch', patched({ lists: { goals: { put: 'x' } } }), /not usable\. The records put into goals are not a list\./],
  ])('leave the state untouched when the core answers %s', (_, answer, error) => {
    const { core } = fakeCore({ removeGoal: answer });
    const store = createPlanStore(core, plan());
    const before = store.getState();
    const heard = watch(store);
    const result = store.removeGoal('g1');
    expect(result.ok).toBe(false);
    expect(!result.ok && result.error).toMatch(error);
    expect(store.getState()).toBe(before);
    expect(heard).toEqual([]);
  });

  it('replaceAll and startFresh go through the core and leave the route', () => {
    const fresh = plan({ goals: [] });
    const { core, calls } = fakeCore({
      replaceAll: (args) => ({ ok: true, value: { patch: { set: args.plan as Record<string, unknown> }, result: null } }),
      startFresh: patched({ set: { goals: [] } }),
    });
    const store = createPlanStore(core, plan(), { route: { name: 'medos' } });
    store.replaceAll(fresh);
    expect(calls[0]).toEqual({ command: 'replaceAll', args: { plan: fresh } });
    expect(store.getState().data.goals).toBe(fresh.goals);
    store.startFresh();
    expect(calls[1]).toEqual({ command: 'startFresh', args: {} });
    expect(store.getState().route).toEqual({ name: 'medos' });
  });

  it('setPlan takes start-up plan without asking the core', () => {
    const { core, calls } = fakeCore({});
    const store = createPlanStore(core, plan());
    const opened = plan({ updatedAt: 5 });
    store.setPlan(opened);
    expect(store.getState().data).toBe(opened);
    expect(calls).toEqual([]);
  });
});

describe('deciding a proposal that opens a page', () => {
  const proposal = {
    id: 'p1',
    options: [
      { id: 'o1', change: { type: 'open', route: 'goal.g1' } },
      { id: 'o2', change: { type: 'none' } },
    ],
  };

  it.each<[string, string, unknown]>([
    ['approved', 'o1', { name: 'goal', id: 'g1' }],
    ['stale', 'o1', { name: 'home' }],
    ['approved', 'o2', { name: 'home' }],
  ])('%s with option %s ends on %o', (answer, optionId, route) => {
    const { core } = fakeCore({ decideProposal: patched({ set: { updatedAt: 2 } }, answer) });
    const store = createPlanStore(core, plan({ proposals: [proposal] }));
    store.openCheckIn();
    expect(store.decideProposal('p1', optionId)).toEqual({ ok: true, value: answer });
    expect(store.getState().route).toEqual(route);
  });
});

describe('page state', () => {
  it.each<[string, (s: ReturnType<typeof createPlanStore>) => void, Partial<StoreState>]>([
    ['openCheckIn for all', (s) => s.openCheckIn(), { checkInFor: 'all' }],
    ['openCheckIn for one', (s) => s.openCheckIn('m1'), { checkInFor: 'm1' }],
    ['openMeDoForm empty', (s) => s.openMeDoForm(), { meDoForm: {} }],
    ['openMeDoForm to edit', (s) => s.openMeDoForm({ id: 'd1' }), { meDoForm: { id: 'd1' } }],
  ])('%s', (_, act, expected) => {
    const store = createPlanStore(fakeCore({}).core, plan());
    act(store);
    expect(store.getState()).toMatchObject(expected);
  });

  it('closing dialogs', () => {
    const store = createPlanStore(fakeCore({}).core, plan());
    store.openCheckIn('m1');
    store.openMeDoForm();
    store.closeCheckIn();
    store.closeMeDoForm();
    expect(store.getState()).toMatchObject({ checkInFor: null, meDoForm: null });
  });

  it('tells nobody when nothing changed', () => {
    const store = createPlanStore(fakeCore({}).core, plan());
    const heard = watch(store);
    store.closeCheckIn();
    store.dismissToast('t-none');
    store.showRoute({ name: 'home' });
    expect(heard).toEqual([]);
  });

  it('stops telling a listener once it unsubscribes, and one failing listener does not silence the others', async () => {
    const store = createPlanStore(fakeCore({}).core, plan());
    const failing = vi.fn(() => {
      throw new Error('page broke');
    });
    const later = vi.fn();
    const thrown: unknown[] = [];
    const onError = (error: unknown) => thrown.push(error);
    process.on('uncaughtException', onError);
    const stopFailing = store.subscribe(failing);
    store.subscribe(later);
    store.openCheckIn();
    stopFailing();
    store.closeCheckIn();
    await Promise.resolve();
    process.off('uncaughtException', onError);
    expect(failing).toHaveBeenCalledTimes(1);
    expect(later).toHaveBeenCalledTimes(2);
    expect(thrown).toEqual([new Error('page broke')]);
  });
});

describe('toasts', () => {
  beforeEach(() => vi.useFakeTimers());
  afterEach(() => vi.useRealTimers());

  it('go away by themselves after 3,800 ms, oldest first', () => {
    const store = createPlanStore(fakeCore({}).core, plan());
    store.toast('Saved', 'good');
    vi.advanceTimersByTime(1_000);
    store.toast('Copied');
    expect(store.getState().toasts.map((t) => [t.text, t.tone])).toEqual([
      ['Saved', 'good'],
      ['Copied', 'plain'],
    ]);
    vi.advanceTimersByTime(2_799);
    expect(store.getState().toasts).toHaveLength(2);
    vi.advanceTimersByTime(1);
    expect(store.getState().toasts.map((t) => t.text)).toEqual(['Copied']);
    vi.advanceTimersByTime(1_000);
    expect(store.getState().toasts).toEqual([]);
  });

  it('dismissed early stay dismissed, and their timer does nothing later', () => {
    const store = createPlanStore(fakeCore({}).core, plan());
    const id = store.toast('Saved');
    store.dismissToast(id);
    const heard = watch(store);
    vi.advanceTimersByTime(4_000);
    expect(store.getState().toasts).toEqual([]);
    expect(heard).toEqual([]);
    expect(id).toMatch(/^t[0-9a-z]{10}$/);
  });
});

describe('navigate', () => {
  beforeEach(() => history.replaceState(null, '', '#home'));

  it('shows the route, closes the dialogs, pushes one history entry and scrolls to the top', () => {
    const store = createPlanStore(fakeCore({}).core, plan(), { window });
    store.openCheckIn();
    store.openMeDoForm();
    const length = history.length;
    const scroll = vi.spyOn(window, 'scrollTo');
    store.navigate('goal', 'g1');
    expect(store.getState()).toMatchObject({ route: { name: 'goal', id: 'g1' }, checkInFor: null, meDoForm: null });
    expect(location.hash).toBe('#goal.g1');
    expect(history.length).toBe(length + 1);
    expect(scroll).toHaveBeenCalledWith(0, 0);
    scroll.mockRestore();
  });

  it('to the current route pushes nothing but still closes the dialogs and scrolls', () => {
    const store = createPlanStore(fakeCore({}).core, plan(), { window, route: { name: 'home' } });
    store.openCheckIn('m1');
    const length = history.length;
    const scroll = vi.spyOn(window, 'scrollTo');
    store.navigate({ name: 'home' });
    expect(history.length).toBe(length);
    expect(store.getState().checkInFor).toBeNull();
    expect(scroll).toHaveBeenCalled();
    scroll.mockRestore();
  });

  it('drops an empty id', () => {
    const store = createPlanStore(fakeCore({}).core, plan());
    store.navigate('goal', '');
    expect(store.getState().route).toEqual({ name: 'goal' });
  });
});

describe('the exposed store', () => {
  it('maps positional arguments to the core, gives back results and throws the sentence of a failure', () => {
    const goal = { id: 'g2' };
    const { core, calls } = fakeCore({
      checkIn: patched({ set: { updatedAt: 3 } }),
      addList: patched({ lists: { lists: { put: [goal] } } }, goal),
      removeGoal: () => ({ ok: false, error: 'No plan is open.' }),
    });
    const exposed = exposedStore(createPlanStore(core, plan()));
    expect(exposed.checkIn('m1', 4, undefined, 'tired')).toBeUndefined();
    expect(calls[0]?.args).toEqual({ measureId: 'm1', value: 4, note: 'tired' });
    expect(exposed.addList('Books')).toBe(goal);
    expect(() => exposed.removeGoal('g1')).toThrow('No plan is open.');
    expect(exposed.getState().data.updatedAt).toBe(3);
    exposed.openCheckIn();
    expect(exposed.getState().checkInFor).toBe('all');
  });
});
