// The example plan shown until the user has a plan of their own: Jordan's,
// built by the core and dated relative to today.
import type { DateKey, Plan, Result } from '../core/protocol';
import type { CoreCall } from './plan-core';

export function examplePlan(core: CoreCall, today?: DateKey): Result<Plan> {
  return core.call('examplePlan', today ? { today } : {});
}
