// Start-up's read of the stored text with the real core: in slices over
// several tasks, it finds what the all-at-once read finds.
import { afterEach, beforeAll, describe, expect, it, vi } from 'vitest';
import fixturePlan from '../app/fixture-plan.json';
import { accessTo } from '../core/core';
import { coreBuilt, startNodeCore } from '../core/node-core';
import type { Plan } from '../core/protocol';
import { planKey } from './keys';
import type { KeyStorage } from './local-store';
import type { CoreWithText } from './plan-core';
import { firstPlanSteps, readFirstPlan, type FirstPlanDeps } from './start-up';

const plan = fixturePlan as unknown as Plan;

/** The fixture with many more check-ins, so that the core reads it in several slices. */
function manyCheckIns(count: number): Plan {
  const first = plan.checkIns[0]!;
  const more = Array.from({ length: count }, (_, i) => ({ ...first, id: `c${String(i).padStart(7, '0')}more` }));
  return { ...plan, checkIns: [...plan.checkIns, ...more] };
}

function storageWith(text: string | null): KeyStorage {
  return {
    read: (key) => (key === planKey ? text : null),
    write: () => ({ ok: true, value: null }),
    remove: () => ({ ok: true, value: null }),
  };
}

describe.skipIf(!coreBuilt())("start-up's read of the stored text", () => {
  let core: CoreWithText;
  beforeAll(async () => {
    const started = await startNodeCore();
    if (!started.ok) throw new Error(started.error);
    core = accessTo(started.value);
    core.call('setToday', { today: '2026-12-15' });
  });
  afterEach(() => vi.restoreAllMocks());

  const deps = (text: string | null): FirstPlanDeps => ({
    core,
    storage: storageWith(text),
    fresh: false,
    emptyPlan: () => null,
    doc: document,
  });

  it.each([
    ['a plan of many check-ins', JSON.stringify(manyCheckIns(5000))],
    ['the fixture plan', JSON.stringify(plan)],
    ['text that is not JSON', '{"schema": 1, '],
    ['JSON that is no plan', '{"schema": 1}'],
  ])('finds in %s, read a few slices a task, what it finds all at once', (_, text) => {
    const atOnce = readFirstPlan(deps(text));

    // Every slice looks slow, so each task holds few of them.
    let clock = 0;
    vi.spyOn(performance, 'now').mockImplementation(() => (clock += 10));
    const steps = firstPlanSteps(deps(text));
    let tasks = 1;
    let step = steps.next();
    for (; !step.done; step = steps.next()) tasks += 1;
    vi.restoreAllMocks();

    // The example plan shown beside an unreadable text is built afresh each time, with new ids.
    const found = (first: typeof atOnce) =>
      first.ok && { ...first.value, plan: first.value.plan.isSample ? 'the example plan' : first.value.plan, facts: null };
    expect(found(step.value)).toEqual(found(atOnce));
    expect(atOnce.ok).toBe(true);
    // The hand-over, at least one task of slices, the opening and the page's copy.
    if (text.length > 200_000) expect(tasks).toBeGreaterThan(5);
  });
});
