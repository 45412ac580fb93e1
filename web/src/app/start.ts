// What the page does before it draws: start the core, pin the day, open the
// plan and ask for the overview. Every step's failure comes back as a sentence.
import type { ArgsOf, CommandName, Overview, Plan, Result, ValueOf } from '../core/protocol';
import fixturePlan from './fixture-plan.json';
import type { StartOptions } from './start-options';

export type CoreAccess = {
  load(): Promise<Result<null>>;
  call<C extends CommandName>(command: C, args: ArgsOf<C>): Result<ValueOf<C>>;
};

export type Started = { plan: Plan; overview: Overview };

/** The plan bundled with the page has check-ins up to this day. */
export const fixtureToday = '2026-12-15';

export async function startPage(
  core: CoreAccess,
  options: StartOptions,
  bundled: unknown = fixturePlan,
): Promise<Result<Started>> {
  const loaded = await core.load();
  if (!loaded.ok) return fail('Lumaro could not start its engine', loaded.error);

  const today = core.call('setToday', { today: options.today ?? fixtureToday });
  if (!today.ok) return fail('Lumaro could not set the day', today.error);

  const migrated = core.call('migratePlan', { plan: bundled });
  if (!migrated.ok) return fail('Lumaro could not read the plan', migrated.error);

  const opened = core.call('openPlan', { plan: migrated.value.plan });
  if (!opened.ok) return fail('Lumaro could not open the plan', opened.error);

  const overview = core.call('overview', {});
  if (!overview.ok) return fail('Lumaro could not score the plan', overview.error);

  return { ok: true, value: { plan: migrated.value.plan, overview: overview.value } };
}

function fail(what: string, why: string): Result<never> {
  return { ok: false, error: `${what}. ${why}` };
}
