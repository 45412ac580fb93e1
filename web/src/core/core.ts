// The page's one way to talk to the core: `call(command, args)` gives the
// core's value or its error sentence. Nothing here throws.
import type { ArgsOf, CommandName, Result, TextCommandName, TextCommands, ValueOf } from './protocol';
import { instantiateCoreInBrowser, sentenceOf, type CoreModule, type EarlyModule } from './wasm-module';

let current: CoreModule | null = null;

/** Starts the core for this page, from the module compiled early if given. Later calls reuse the running core. */
export async function loadCore(early?: EarlyModule): Promise<Result<null>> {
  if (current) return { ok: true, value: null };
  const started = await instantiateCoreInBrowser(early);
  if (!started.ok) return started;
  current = started.value;
  return { ok: true, value: null };
}

/** Puts a started core (or none) behind `call`; for tests and other hosts. */
export function useCore(module: CoreModule | null): void {
  current = module;
}

export function call<C extends CommandName>(command: C, args: ArgsOf<C>): Result<ValueOf<C>> {
  if (!current) return { ok: false, error: 'The core has not been started.' };
  return callModule(current, command, args);
}

/** A command that takes a large text beside its arguments; null attaches none. */
export function callWithText<C extends TextCommandName>(
  command: C,
  args: TextCommands[C]['args'],
  text: string | null,
): Result<TextCommands[C]['value']> {
  if (!current) return { ok: false, error: 'The core has not been started.' };
  return callModuleWithText(current, command, args, text);
}

export function callModuleWithText<C extends TextCommandName>(
  module: CoreModule,
  command: C,
  args: TextCommands[C]['args'],
  text: string | null,
): Result<TextCommands[C]['value']> {
  let answer: string;
  try {
    const request = JSON.stringify({ command, args });
    answer = text === null ? module.handle(request) : module.handle(request, text);
  } catch (thrown) {
    return { ok: false, error: `The core stopped while answering ${command}: ${sentenceOf(thrown)}` };
  }
  return readAnswer<TextCommands[C]['value']>(command, answer);
}

/** The page's whole access to one started module (its `CoreAccess`), for tests and other hosts. */
export function accessTo(module: CoreModule) {
  return {
    load: async (): Promise<Result<null>> => ({ ok: true, value: null }),
    call: <C extends CommandName>(command: C, args: ArgsOf<C>) => callModule(module, command, args),
    callWithText: <C extends TextCommandName>(command: C, args: TextCommands[C]['args'], text: string | null) =>
      callModuleWithText(module, command, args, text),
  };
}

/** Asks one module one question; the typed form of `handle`. */
export function callModule<C extends CommandName>(
  module: CoreModule,
  command: C,
  args: ArgsOf<C>,
): Result<ValueOf<C>> {
  let answer: string;
  try {
    answer = module.handle(JSON.stringify({ command, args }));
  } catch (thrown) {
    return { ok: false, error: `The core stopped while answering ${command}: ${sentenceOf(thrown)}` };
  }
  return readAnswer<ValueOf<C>>(command, answer);
}

export function readAnswer<T>(command: string, answer: string): Result<T> {
  let parsed: unknown;
  try {
    parsed = JSON.parse(answer);
  } catch {
    return { ok: false, error: `The core's answer to ${command} is not JSON.` };
  }
  if (typeof parsed !== 'object' || parsed === null) {
    return { ok: false, error: `The core's answer to ${command} is not a record.` };
  }
  const record = parsed as { ok?: unknown; value?: unknown; error?: unknown };
  if (record.ok === true && 'value' in record) return { ok: true, value: record.value as T };
  if (record.ok === false && typeof record.error === 'string') return { ok: false, error: record.error };
  return { ok: false, error: `The core's answer to ${command} has neither a value nor an error.` };
}
