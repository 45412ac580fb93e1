// A stand-in core for page tests: canned answers per command, calls recorded.
import type { CommandName, Plan, PlanFacts, Result, TextCommandName } from '../core/protocol';
import type { CoreAccess } from './start';

type AnyCommand = CommandName | TextCommandName;

export type FakeCore = CoreAccess & { calls: { command: AnyCommand; args: unknown; text?: string | null }[] };

export function fakeCore(
  answers: Partial<Record<AnyCommand, Result<unknown>>>,
  loaded: Result<null> = { ok: true, value: null },
): FakeCore {
  const calls: FakeCore['calls'] = [];
  const answer = (command: AnyCommand) =>
    answers[command] ?? { ok: false, error: `The fake core has no answer for ${command}.` };
  return {
    calls,
    load: async () => loaded,
    call: ((command: CommandName, args: unknown) => {
      calls.push({ command, args });
      return answer(command);
    }) as CoreAccess['call'],
    callWithText: ((command: TextCommandName, args: unknown, text: string | null) => {
      calls.push({ command, args, text });
      return answer(command);
    }) as CoreAccess['callWithText'],
  };
}

/** Facts of a plan as the core words them, for canned answers. */
export function factsFor(plan: Plan): PlanFacts {
  const blank = plan.goals.length === 0 && plan.profile.name === '';
  return {
    lineage: plan.profile.createdAt,
    updatedAt: plan.updatedAt,
    isSample: plan.isSample,
    blank,
    real: !plan.isSample && !blank,
    privateParts: false,
    seedMarker: `${plan.profile.createdAt}.${plan.updatedAt}`,
    card: { title: plan.profile.name, empty: blank, counts: '', lastChanged: '' },
  };
}

/** Start-up's answer on a first start: nothing stored, the example plan opened. */
export function exampleStart(plan: Plan): Result<unknown> {
  const example = { ...plan, isSample: true };
  return { ok: true, value: { stored: 'none', put: 'example', example, facts: factsFor(example) } };
}

