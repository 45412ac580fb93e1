// The core as local saving uses it: checking and migrating plans from outside,
// and the decisions of start-up and saving.
import type {
  ArgsOf,
  CommandName,
  Plan,
  PlanFacts,
  Result,
  TextCommandName,
  TextCommands,
  ValueOf,
} from '../core/protocol';

export type CoreCall = {
  call<C extends CommandName>(command: C, args: ArgsOf<C>): Result<ValueOf<C>>;
};

/** The core with the commands that take a large text beside their arguments. */
export type CoreWithText = CoreCall & {
  callWithText<C extends TextCommandName>(
    command: C,
    args: TextCommands[C]['args'],
    text: string | null,
  ): Result<TextCommands[C]['value']>;
};

/** A plan with the facts the core read of it. */
export type KnownPlan = { plan: Plan; facts: PlanFacts };

/** A plan from outside the store, checked and brought up to date; else the check's sentence. */
export function readPlan(core: CoreCall, value: unknown): Result<KnownPlan> {
  const problem = core.call('checkPlan', { plan: value });
  if (!problem.ok) return problem;
  if (problem.value !== null) return { ok: false, error: problem.value };
  const migrated = core.call('migratePlan', { plan: value });
  return migrated.ok ? { ok: true, value: { plan: migrated.value.plan, facts: migrated.value.facts } } : migrated;
}

/** JSON text as a value, or none when it is not JSON. */
export function parseJson(text: string): { value: unknown } | null {
  try {
    return { value: JSON.parse(text) };
  } catch {
    return null;
  }
}
