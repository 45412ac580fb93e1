import { describe, expect, it } from 'vitest';
import type { Plan } from '../core/protocol';
import fixturePlan from '../app/fixture-plan.json';
import { applyPatch } from '../store/patch';
import { planText } from './plan-text';

const plan = fixturePlan as unknown as Plan;

describe('planText', () => {
  it('writes what JSON.stringify writes, also where it leaves members out or writes null', () => {
    const odd = {
      ...plan,
      extra: undefined,
      notes: [undefined, () => 1, 'x', 2, null, { a: undefined, b: [undefined] }],
      nested: { deep: [{ id: 'r' }] },
      label: 'quote " and \\ and \u2028',
    } as unknown as Plan;
    for (const value of [plan, odd]) expect(planText(value)).toBe(JSON.stringify(value));
  });

  it('stays the same text as JSON.stringify after patches, reusing what they kept', () => {
    expect(planText(plan)).toBe(JSON.stringify(plan));
    const [first, second] = plan.checkIns;
    if (!first || !second) throw new Error('The fixture has too few check-ins.');
    const changed = applyPatch(plan, {
      set: { updatedAt: plan.updatedAt + 1 },
      lists: {
        checkIns: { put: [{ ...first, value: 42 }, { ...first, id: 'new-one' }], removed: [second.id] },
        goals: { order: [...plan.goals].reverse().map((goal) => goal.id) },
      },
    });
    expect(planText(changed)).toBe(JSON.stringify(changed));
    expect(planText(plan)).toBe(JSON.stringify(plan));
  });
});
