// Finds and starts the core's WebAssembly build (made by scripts/build-wasm.sh
// into ./wasm/). Globs rather than plain imports, so the page still builds and
// can say in words that the core is missing when the build is absent.
import type { Result } from './protocol';

/** The part of the Emscripten module the page uses; `text` is attached beside the request (TextCommands). */
export type CoreModule = { handle(request: string, text?: string): string };

/** Options handed to the Emscripten factory. */
export type ModuleArg = {
  /** Where the browser fetches the .wasm from. */
  locateFile?: (path: string) => string;
  /** The .wasm bytes, for Node, whose loader cannot fetch a file path. */
  wasmBinary?: Uint8Array;
};

type Factory = (moduleArg?: ModuleArg) => Promise<CoreModule>;

const factories = import.meta.glob<Factory>('./wasm/lumaro-core.mjs', { import: 'default' });
const wasmUrls = import.meta.glob<string>('./wasm/lumaro-core.wasm', {
  query: '?url',
  import: 'default',
  eager: true,
});

/** The URL of the .wasm file in the built page, or null when there is no build. */
export const wasmUrl: string | null = wasmUrls['./wasm/lumaro-core.wasm'] ?? null;

export const missingBuild = 'The core was not built into this page.';

/** Starts a fresh instance of the core. Each call gives its own store. */
export async function instantiateCore(moduleArg: ModuleArg): Promise<Result<CoreModule>> {
  const load = factories['./wasm/lumaro-core.mjs'];
  if (!load) return { ok: false, error: missingBuild };
  try {
    const factory = await load();
    const module = await factory(moduleArg);
    if (typeof module.handle !== 'function') {
      return { ok: false, error: 'The core started but offers no way to ask it anything.' };
    }
    return { ok: true, value: module };
  } catch (thrown) {
    return { ok: false, error: `The core could not start: ${sentenceOf(thrown)}` };
  }
}

/** Starts the core in a browser, fetching the .wasm file that the build emitted. */
export function instantiateCoreInBrowser(): Promise<Result<CoreModule>> {
  const url = wasmUrl;
  if (url === null) return Promise.resolve({ ok: false, error: missingBuild });
  return instantiateCore({ locateFile: () => url });
}

/** An error as a sentence, ending in a full stop. */
export function sentenceOf(thrown: unknown): string {
  const text = thrown instanceof Error ? thrown.message : String(thrown);
  return /[.!?]$/.test(text) ? text : `${text}.`;
}
