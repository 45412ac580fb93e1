import { afterEach, describe, expect, it, vi } from 'vitest';
import type { CommandName, Plan } from '../core/protocol';
import { browserStorage } from '../storage/local-store';
import { planKey } from '../storage/keys';
import { exampleStart, factsFor, fakeCore } from './fake-core';
import fixturePlan from './fixture-plan.json';
import { startPage } from './start';
import { readStartOptions } from './start-options';

const plan = fixturePlan as unknown as Plan;
const order: (CommandName | 'openStartPlan')[] = ['seedIds', 'setToday', 'openStartPlan'];
const answers = {
  seedIds: { ok: true, value: null },
  setToday: { ok: true, value: null },
  openStartPlan: exampleStart(plan),
  putStartText: { ok: true, value: { kept: true } },
  readStartSlice: { ok: true, value: { done: true, checked: true } },
} as const;
const storedStart = (changed: Plan | null) => ({
  ok: true as const,
  value: {
    stored: 'plan',
    storedFacts: factsFor(plan),
    changed: changed !== null,
    ...(changed ? { storedPlan: changed } : {}),
    put: 'stored',
    facts: factsFor(changed ?? plan),
  },
});
const env = () => ({ win: window, storage: browserStorage() });

afterEach(() => {
  localStorage.clear();
  vi.restoreAllMocks();
});

describe('startPage', () => {
  it('fixes the day only when the host gives one', async () => {
    for (const [options, fixed] of [[{}, []], [{ today: '2027-01-04' }, [{ today: '2027-01-04' }]]] as const) {
      const core = fakeCore(answers);
      const started = await startPage(core, options, env());
      expect(started.ok).toBe(true);
      expect(core.calls.filter((c) => c.command === 'setToday').map((c) => c.args)).toEqual(fixed);
    }
  });

  it('shows the example plan the core opened on a first start, and writes nothing', async () => {
    const core = fakeCore(answers);
    const started = await startPage(core, { today: '2027-01-04' }, env());
    if (!started.ok) throw new Error(started.error);
    expect(started.value.store.getState().data.isSample).toBe(true);
    expect(core.calls.map((c) => [c.command, c.text])).toEqual([
      ['seedIds', undefined],
      ['setToday', undefined],
      ['openStartPlan', null],
    ]);
    expect(localStorage.length).toBe(0);
  });

  it("seeds the core's ids afresh from the browser's random source on every start", async () => {
    const seeds = [0xdeadbeef, 7];
    const draw = vi.spyOn(window.crypto, 'getRandomValues').mockImplementation(((array: Uint32Array) => {
      array[0] = seeds.shift()!;
      return array;
    }) as typeof window.crypto.getRandomValues);
    const seeded = [];
    for (let i = 0; i < 2; i += 1) {
      const core = fakeCore(answers);
      expect((await startPage(core, {}, env())).ok).toBe(true);
      expect(core.calls[0]?.command).toBe('seedIds');
      seeded.push(core.calls[0]?.args);
    }
    expect(draw).toHaveBeenCalledTimes(2);
    expect(seeded).toEqual([{ seed: 0xdeadbeef }, { seed: 7 }]);
  });

  it('hands the stored text to the core once, in a call ahead of opening, and reads its own copy from that text', async () => {
    const text = JSON.stringify(plan);
    localStorage.setItem(planKey, text);
    const core = fakeCore({ ...answers, openStartPlan: storedStart(null) });
    const started = await startPage(core, {}, env());
    if (!started.ok) throw new Error(started.error);
    const withPlans = core.calls.filter((c) => c.text !== undefined || JSON.stringify(c.args).includes('"schema"'));
    expect(withPlans.map((c) => [c.command, c.text])).toEqual([
      ['putStartText', text],
      ['readStartSlice', null],
      ['openStartPlan', null],
    ]);
    expect(started.value.store.getState().data).toEqual(plan);
    expect(localStorage.getItem(planKey)).toBe(text);
  });

  it('takes a migrated stored plan from the answer', async () => {
    localStorage.setItem(planKey, JSON.stringify(plan));
    const migrated = { ...plan, updatedAt: plan.updatedAt + 1 };
    const started = await startPage(fakeCore({ ...answers, openStartPlan: storedStart(migrated) }), {}, env());
    if (!started.ok) throw new Error(started.error);
    expect(started.value.store.getState().data).toEqual(migrated);
  });

  it.each([
    ['seedIds', 'Lumaro could not start its engine.'],
    ['setToday', 'Lumaro could not set the day.'],
    ['openStartPlan', 'Lumaro could not open the plan.'],
  ] as const)('stops with a sentence when %s fails', async (failing, what) => {
    const core = fakeCore({ ...answers, [failing]: { ok: false, error: 'The core says no.' } });

    expect(await startPage(core, { today: '2026-12-15' }, env())).toEqual({ ok: false, error: `${what} The core says no.` });
    expect(core.calls.map((c) => c.command)).toEqual(order.slice(0, order.indexOf(failing) + 1));
  });

  it('says so when the core cannot be loaded, and asks it nothing', async () => {
    const core = fakeCore({}, { ok: false, error: 'The core was not built into this page.' });
    expect(await startPage(core, {}, env())).toEqual({
      ok: false,
      error: 'Lumaro could not start its engine. The core was not built into this page.',
    });
    expect(core.calls).toEqual([]);
  });
});

describe('readStartOptions', () => {
  it.each([
    [{ today: '2026-12-15' }, { today: '2026-12-15' }],
    [{ today: '15/12/2026' }, {}],
    [{ today: 20261215 }, {}],
    [{ fresh: true }, { fresh: true }],
    [{ fresh: 'yes', expose: 1 }, {}],
    [{ expose: true, today: '2027-01-04' }, { expose: true, today: '2027-01-04' }],
    [{ failPage: 'medos' }, { failPage: 'medos' }],
    [{ failPage: 'Home' }, {}],
    [null, {}],
    [undefined, {}],
    ['today', {}],
  ])('reads %j as %j', (source, options) => {
    expect(readStartOptions(source)).toEqual(options);
  });
});
