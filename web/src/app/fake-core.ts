// A stand-in core for page tests: canned answers per command, calls recorded.
import type { CommandName, Result } from '../core/protocol';
import type { CoreAccess } from './start';

export type FakeCore = CoreAccess & { calls: { command: CommandName; args: unknown }[] };

export function fakeCore(
  answers: Partial<Record<CommandName, Result<unknown>>>,
  loaded: Result<null> = { ok: true, value: null },
): FakeCore {
  const calls: FakeCore['calls'] = [];
  return {
    calls,
    load: async () => loaded,
    call: ((command: CommandName, args: unknown) => {
      calls.push({ command, args });
      return answers[command] ?? { ok: false, error: `The fake core has no answer for ${command}.` };
    }) as CoreAccess['call'],
  };
}
