import { describe, expect, it } from 'vitest';
import type { CommandName, Plan } from '../core/protocol';
import { fakeCore, sampleOverview } from './fake-core';
import fixturePlan from './fixture-plan.json';
import { fixtureToday, startPage } from './start';
import { readStartOptions } from './start-options';

const plan = fixturePlan as unknown as Plan;
const order: CommandName[] = ['setToday', 'migratePlan', 'openPlan', 'overview'];
const answers = {
  setToday: { ok: true, value: null },
  migratePlan: { ok: true, value: { plan, changed: false } },
  openPlan: { ok: true, value: { changed: false } },
  overview: { ok: true, value: sampleOverview },
} as const;

describe('startPage', () => {
  it('pins the bundled plan\'s day unless the host gives one', async () => {
    for (const [options, today] of [[{}, fixtureToday], [{ today: '2027-01-04' }, '2027-01-04']] as const) {
      const core = fakeCore(answers);
      const started = await startPage(core, options, plan);
      expect(started.ok).toBe(true);
      expect(core.calls[0]).toEqual({ command: 'setToday', args: { today } });
    }
  });

  it('opens the migrated plan and keeps that one for saving', async () => {
    const migrated = { ...plan, goalLines: { 'long-2': 'Run a half marathon.' } };
    const core = fakeCore({ ...answers, migratePlan: { ok: true, value: { plan: migrated, changed: true } } });

    const started = await startPage(core, {}, plan);

    expect(started.ok && started.value.plan).toBe(migrated);
    expect(core.calls.find((c) => c.command === 'openPlan')?.args).toEqual({ plan: migrated });
  });

  it.each([
    ['setToday', 'Lumaro could not set the day.'],
    ['migratePlan', 'Lumaro could not read the plan.'],
    ['openPlan', 'Lumaro could not open the plan.'],
    ['overview', 'Lumaro could not score the plan.'],
  ] as const)('stops with a sentence when %s fails', async (failing, what) => {
    const core = fakeCore({ ...answers, [failing]: { ok: false, error: 'The core says no.' } });

    expect(await startPage(core, {}, plan)).toEqual({ ok: false, error: `${what} The core says no.` });
    expect(core.calls.map((c) => c.command)).toEqual(order.slice(0, order.indexOf(failing) + 1));
  });

  it('says so when the core cannot be loaded, and asks it nothing', async () => {
    const core = fakeCore({}, { ok: false, error: 'The core was not built into this page.' });
    expect(await startPage(core, {}, plan)).toEqual({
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
    [{ fresh: true }, {}],
    [null, {}],
    [undefined, {}],
    ['today', {}],
  ])('reads %j as %j', (source, options) => {
    expect(readStartOptions(source)).toEqual(options);
  });
});
