import { afterEach, beforeAll, beforeEach, describe, expect, it, vi } from 'vitest';
import { accessTo } from '../core/core';
import { startNodeCore } from '../core/node-core';
import type { Plan } from '../core/protocol';
import { createBootState } from './boot-state';
import { planKey, seedKey, setAsideKey } from './keys';
import type { KeyStorage } from './local-store';
import type { CoreWithText } from './plan-core';
import type { Later } from './plan-writer';
import { createSaving, saveDelayMs } from './saving';
import { createTestStore } from './test-store';
import { savingPort } from './saving-port';
import { beginSaving, installSaving, readFirstPlan } from './start-up';
import { blankPlan, realPlan, sample } from './test-plans';

// The real core decides; these tests follow what the page does with its answers.
let core: CoreWithText;
beforeAll(async () => {
  const started = await startNodeCore();
  if (!started.ok) throw new Error(started.error);
  const module = started.value;
  core = accessTo(module);
});

/** Storage in memory that records writes and can be made to refuse them. */
function memoryStorage(initial: Record<string, string> = {}) {
  const items = new Map(Object.entries(initial));
  const writes: string[] = [];
  let refuse = false;
  const storage: KeyStorage = {
    read: (key) => items.get(key) ?? null,
    write(key, text) {
      if (refuse) return { ok: false, error: 'The quota has been exceeded.' };
      items.set(key, text);
      writes.push(key);
      return { ok: true, value: null };
    },
    remove(key) {
      items.delete(key);
      return { ok: true, value: null };
    },
  };
  return {
    storage,
    items,
    writes,
    refuseWrites: (on: boolean) => (refuse = on),
    storedPlan: () => JSON.parse(items.get(planKey) ?? 'null') as Plan | null,
  };
}

/** Saving's slices at once, so these tests follow the decisions; plan-writer.test.ts follows the slices. */
const atOnce: Later = (run) => {
  run();
  return () => {};
};

function start(initial: Record<string, string> = {}, memory = memoryStorage(initial), later: Later = atOnce) {
  const first = readFirstPlan({ core, storage: memory.storage, fresh: false, emptyPlan: () => blankPlan(Date.now()), doc: document });
  if (!first.ok) throw new Error(first.error);
  const store = createTestStore(core, first.value.plan);
  const boot = createBootState();
  const port = savingPort(core, store);
  const saving = createSaving({ core, store: port, storage: memory.storage, boot, saveFile: async () => 'saved', later });
  const stop = installSaving(saving, port, window);
  beginSaving(saving, first.value);
  stopping.push(stop);
  return { ...memory, store, boot, saving };
}

const stopping: (() => void)[] = [];
const stored = (plan: Plan) => ({ [planKey]: JSON.stringify(plan) });

beforeEach(() => vi.useFakeTimers({ now: 1_000_000 }));
afterEach(() => {
  stopping.splice(0).forEach((stop) => stop());
  vi.useRealTimers();
});

describe('writing after changes', () => {
  it('writes once, 250 ms after the last change', () => {
    const page = start(stored(realPlan(100)));
    page.store.setProfile({ name: 'Ad' });
    vi.advanceTimersByTime(200);
    page.store.setProfile({ name: 'Ada L' });
    vi.advanceTimersByTime(saveDelayMs - 1);
    expect(page.writes).toEqual([]);

    vi.advanceTimersByTime(1);
    expect(page.writes).toEqual([planKey]);
    expect(page.storedPlan()?.profile.name).toBe('Ada L');
  });

  it('makes the text in later tasks; a change meanwhile stops that write, and the next one has it', () => {
    const slices: (() => void)[] = [];
    const later: Later = (run) => {
      slices.push(run);
      return () => slices.splice(slices.indexOf(run), 1);
    };
    const page = start(stored(realPlan(100)), memoryStorage(stored(realPlan(100))), later);
    page.store.setProfile({ name: 'Ad' });
    vi.advanceTimersByTime(saveDelayMs);
    expect(slices.length).toBe(1);
    page.store.setProfile({ name: 'Ada L' });
    expect(slices).toEqual([]);

    vi.advanceTimersByTime(saveDelayMs);
    while (slices.length > 0) slices.shift()?.();
    expect(page.writes).toEqual([planKey]);
    expect(page.storedPlan()?.profile.name).toBe('Ada L');
  });

  it('writes at once when the page is hidden, and not again when the timer fires', () => {
    const page = start(stored(realPlan(100)));
    page.store.setProfile({ name: 'Grace' });
    window.dispatchEvent(new Event('pagehide'));
    expect(page.storedPlan()?.profile.name).toBe('Grace');
    vi.advanceTimersByTime(saveDelayMs);
    expect(page.writes).toEqual([planKey]);
  });

  it('keeps a plan that could not be written and writes it with the next change', () => {
    const page = start(stored(realPlan(100)));
    page.refuseWrites(true);
    page.store.setProfile({ name: 'Grace' });
    vi.advanceTimersByTime(saveDelayMs);
    expect(page.boot.get().localOk).toBe(false);
    expect(page.store.getState().data.profile.name).toBe('Grace');

    page.refuseWrites(false);
    page.store.setProfile({ mission: 'Write it down' });
    vi.advanceTimersByTime(saveDelayMs);
    expect(page.boot.get().localOk).toBe(true);
    expect(page.storedPlan()?.profile).toMatchObject({ name: 'Grace', mission: 'Write it down' });
  });

  it('never writes the example plan', () => {
    const page = start();
    page.store.setProfile({ name: 'Jordan Two' });
    vi.advanceTimersByTime(saveDelayMs);
    window.dispatchEvent(new Event('pagehide'));
    expect(page.writes).toEqual([]);
  });
});

describe('a new plan beside a saved one', () => {
  it('is not written while blank, and asks before it replaces the saved plan', () => {
    const page = start(stored(realPlan(100)));
    page.store.startFresh();
    vi.advanceTimersByTime(saveDelayMs * 4);
    window.dispatchEvent(new Event('pagehide'));
    expect(page.writes).toEqual([]);
    expect(page.boot.get().choice?.reason).toBe('startNew');
  });

  it('"Go back to my saved plan" restores it and shows Home', async () => {
    const page = start(stored(realPlan(100)));
    page.store.startFresh();
    page.store.navigate('start');
    page.boot.get().choice?.pick('other');
    await Promise.resolve();
    expect(page.store.getState().data.profile.name).toBe('Ada');
    expect(page.store.getState().route.name).toBe('home');
    expect(page.boot.get().choice).toBeNull();
  });

  it('"Start a new plan" replaces it once the new plan has something in it', async () => {
    const page = start(stored(realPlan(100)));
    page.store.startFresh();
    page.boot.get().choice?.pick('here');
    await Promise.resolve();
    vi.advanceTimersByTime(saveDelayMs);
    expect(page.storedPlan()?.profile.name).toBe('Ada');

    page.store.setProfile({ name: 'Bea' });
    vi.advanceTimersByTime(saveDelayMs);
    expect(page.storedPlan()?.profile.name).toBe('Bea');
    expect(page.boot.get().choice).toBeNull();
  });

  it('starting over puts an empty plan in storage at once', () => {
    const page = start(stored(realPlan(100)));
    expect(page.boot.get().hasSavedPlan).toBe(true);
    page.saving.startOver();
    expect(page.storedPlan()?.profile.name).toBe('');
    expect(page.boot.get()).toMatchObject({ hasSavedPlan: false, choice: null });
  });
});

describe('a stored plan that cannot be read', () => {
  it.each([
    ['text that is not JSON', '{"schema": 1, '],
    ['a plan of another version', JSON.stringify({ ...realPlan(100), schema: 2 })],
  ])('%s is set aside untouched', (_, text) => {
    const page = start({ [planKey]: text });
    expect(page.items.get(setAsideKey)).toBe(text);
    expect(page.items.has(planKey)).toBe(false);
    expect(page.boot.get().setAside).toBe(true);
    expect(page.saving.readSetAside()).toBe(text);
    expect(page.store.getState().data.isSample).toBe(true);
  });

  it('stays where it was when it cannot be copied aside, and can still be saved', () => {
    const memory = memoryStorage({ [planKey]: 'not json' });
    memory.refuseWrites(true);
    const page = start({}, memory);
    expect(page.boot.get().setAside).toBe(true);
    expect(page.items.get(planKey)).toBe('not json');
    expect(page.saving.readSetAside()).toBe('not json');
  });
});

describe('a copy of the page that carries a plan', () => {
  function embed(plan: Plan): void {
    const seed = document.createElement('script');
    seed.id = 'lumaro-seed';
    seed.type = 'application/json';
    seed.textContent = JSON.stringify(plan);
    document.body.append(seed);
    stopping.push(() => seed.remove());
  }

  it('opens with its plan and writes it when nothing real is stored', () => {
    embed(realPlan(200, 300, 'Bea'));
    const page = start(stored(blankPlan(7)));
    expect(page.store.getState().data.profile.name).toBe('Bea');
    expect(page.storedPlan()?.profile.name).toBe('Bea');
    expect(page.items.get(seedKey)).toBe('200.300');
  });

  it('asks which plan to use beside a real stored one, once', async () => {
    embed(realPlan(200, 300, 'Bea'));
    const page = start(stored(realPlan(100)));
    const choice = page.boot.get().choice;
    expect(choice?.reason).toBe('seed');
    expect(choice?.otherCard).toMatchObject({ title: 'Bea', counts: '0 goals, 0 check-ins, 0 journal entries' });
    expect(choice?.hereCard.title).toBe('Ada');
    expect(page.store.getState().data.profile.name).toBe('Ada');
    choice?.pick('other');
    await Promise.resolve();
    expect(page.storedPlan()?.profile.name).toBe('Bea');

    // Opened again with the same plan inside: the marker matches, nothing is asked.
    const stopFirst = stopping.pop();
    stopFirst?.();
    const again = start({ ...stored(realPlan(100)), [seedKey]: '200.300' });
    expect(again.boot.get().choice).toBeNull();
    expect(again.store.getState().data.profile.name).toBe('Ada');
  });
});

describe('a plan another window wrote', () => {
  const fromOtherWindow = (plan: Plan) =>
    window.dispatchEvent(new StorageEvent('storage', { key: planKey, newValue: JSON.stringify(plan) }));

  it('replaces the plan here when it is newer, even with unsaved changes', () => {
    const page = start(stored(realPlan(100, 500)));
    page.store.setProfile({ name: 'Ada L' });
    fromOtherWindow(realPlan(100, Date.now() + 1000, 'Ada Other'));
    expect(page.store.getState().data.profile.name).toBe('Ada Other');
  });

  it('does not replace unsaved changes with an older plan, and the example is never taken', () => {
    const page = start(stored(realPlan(100, 500)));
    page.store.setProfile({ name: 'Ada L' });
    fromOtherWindow(realPlan(100, 400, 'Ada Old'));
    fromOtherWindow(sample(Date.now() + 1000));
    expect(page.store.getState().data.profile.name).toBe('Ada L');
    vi.advanceTimersByTime(saveDelayMs);
    expect(page.storedPlan()?.profile.name).toBe('Ada L');
  });
});
