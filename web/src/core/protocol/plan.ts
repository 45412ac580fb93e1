// Reading, checking and opening a plan (core/api/plan_commands.cpp).
import type { PlanFacts } from './keeping';
import type { Plan, Time } from './records';

export type PlanCommands = {
  /** null for a valid plan, else the check's first message. */
  checkPlan: { args: { plan: unknown }; value: string | null };
  migratePlan: { args: { plan: unknown }; value: { plan: Plan; changed: boolean; facts: PlanFacts } };
  emptyPlan: { args: { now: Time }; value: Plan };
  /** Checks, migrates and keeps the plan as the open one; `plan` only when migration changed it. */
  openPlan: { args: { plan: unknown }; value: { changed: boolean; plan?: Plan; facts: PlanFacts } };
};
