// The example plan shown until the user has a plan of their own. The page's
// bundled plan stands in for it until the core builds one (`examplePlan`).
import type { DateKey, Plan, Result } from '../core/protocol';
import fixturePlan from '../app/fixture-plan.json';
import type { CoreCall } from './plan-core';
import { readPlan } from './plan-core';

/** The bundled plan has check-ins up to this day. */
export const fixtureToday = '2026-12-15';

export function examplePlan(core: CoreCall, _today?: DateKey): Result<Plan> {
  const read = readPlan(core, fixturePlan);
  return read.ok ? { ok: true, value: { ...read.value, isSample: true } } : read;
}

/** The day the overview is read on: the bundled example only has scores around its own day. */
export function overviewDay(plan: Plan, today?: DateKey): DateKey | undefined {
  return today ?? (plan.isSample ? fixtureToday : undefined);
}
