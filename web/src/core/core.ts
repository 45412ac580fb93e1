// The page's one way to talk to the core: `call(command, args)` gives the
// core's value or its error sentence. Nothing here throws.
import type { ArgsOf, CommandName, Result, ValueOf } from './protocol';
import { instantiateCoreInBrowser, sentenceOf, type CoreModule } from './wasm-module';

let current: CoreModule | null = null;

/** Starts the core for this page. Later calls reuse the running core. */
export async function loadCore(): Promise<Result<null>> {
  if (current) return { ok: true, value: null };
  const started = await instantiateCoreInBrowser();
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
