// The core's plan facts, mirrored here until the core answers them as
// commands. Keep these exactly in step with core/plan/plan_facts.cpp.
import type { Plan } from '../core/protocol';

/** A plan's lineage: two plans of one lineage are versions of one plan. */
export function lineageOf(plan: Plan): number {
  return plan.profile.createdAt;
}

/** Nothing the user wrote: a new plan that may be dropped without asking. */
export function isBlankPlan(plan: Plan): boolean {
  if (plan.isSample || plan.profile.onboardingDone) return false;
  if (plan.profile.name.trim() !== '') return false;
  if (plan.goals.length > 0 || plan.meDos.length > 0 || plan.journal.length > 0 || plan.lists.length > 0) {
    return false;
  }
  if (Object.keys(plan.reflection).length > 0) return false;
  return Object.values(plan.goalLines ?? {}).every((line) => line.trim() === '');
}

/** Only real plans are protected from being replaced without asking. */
export function isRealPlan(plan: Plan | null | undefined): plan is Plan {
  return plan != null && !plan.isSample && !isBlankPlan(plan);
}
