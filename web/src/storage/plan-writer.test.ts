import { describe, expect, it } from 'vitest';
import fixturePlan from '../app/fixture-plan.json';
import type { Plan } from '../core/protocol';
import { planTextInSlices, type Later } from './plan-writer';

/** Runs each later task when asked, in order. */
function queue() {
  const tasks: (() => void)[] = [];
  const later: Later = (run) => {
    tasks.push(run);
    return () => tasks.splice(tasks.indexOf(run), 1);
  };
  const runAll = () => {
    let count = 0;
    while (tasks.length > 0) {
      tasks.shift()?.();
      count += 1;
    }
    return count;
  };
  return { later, runAll, tasks };
}

const plan = fixturePlan as unknown as Plan;
const record = (n: number) => ({ id: `c${n}`, measureId: 'm', date: '2026-01-01', value: n / 3, note: n % 7 ? undefined : 'a "note"' });

describe('planTextInSlices', () => {
  it.each([
    ['the fixture plan', plan],
    ['long lists, members JSON.stringify leaves out, and lists of odd items', {
      ...plan,
      checkIns: Array.from({ length: 4501 }, (_, n) => record(n)),
      journal: Array.from({ length: 2000 }, (_, n) => record(n)),
      extra: undefined,
      odd: [undefined, () => 1, 'x', null],
    }],
    ['an empty record', {}],
  ])('gives exactly JSON.stringify’s text for %s, in later tasks', (_, value) => {
    const { later, runAll } = queue();
    let text: string | null = null;
    planTextInSlices(value as unknown as Plan, (written) => (text = written), later);
    expect(text).toBeNull();
    expect(runAll()).toBeGreaterThanOrEqual(2);
    expect(text).toBe(JSON.stringify(value));
  });

  it('gives nothing once stopped', () => {
    const { later, runAll } = queue();
    let given = false;
    const stop = planTextInSlices(plan, () => (given = true), later);
    stop();
    runAll();
    expect(given).toBe(false);
  });
});
