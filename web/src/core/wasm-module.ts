// Finds and starts the core's WebAssembly build (made by scripts/build-wasm.sh
// into ./wasm/). Globs rather than plain imports, so the page still builds and
// can say in words that the core is missing when the build is absent.
import { markNow } from '../platform/timing';
import type { Result } from './protocol';

/** The part of the Emscripten module the page uses; `text` is attached beside the request (TextCommands). */
export type CoreModule = { handle(request: string, text?: string): string };

/** Options handed to the Emscripten factory. */
export type ModuleArg = {
  /** Where the browser fetches the .wasm from. */
  locateFile?: (path: string) => string;
  /** The .wasm bytes, for Node, whose loader cannot fetch a file path. */
  wasmBinary?: Uint8Array;
  /** Makes the instance from a module compiled beforehand (Emscripten's hook; `{}` says it answers later). */
  instantiateWasm?: (
    imports: WebAssembly.Imports,
    receive: (instance: WebAssembly.Instance, module: WebAssembly.Module) => void,
  ) => object;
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

/**
 * Starts a fresh instance of the core. Each call gives its own store.
 * `failure` rejects when instantiating the module failed where the loader
 * cannot see it (a module compiled beforehand).
 */
export async function instantiateCore(moduleArg: ModuleArg, failure?: Promise<never>): Promise<Result<CoreModule>> {
  const load = factories['./wasm/lumaro-core.mjs'];
  if (!load) return { ok: false, error: missingBuild };
  try {
    const factory = await load();
    const module = await (failure ? Promise.race([factory(moduleArg), failure]) : factory(moduleArg));
    if (typeof module.handle !== 'function') {
      return { ok: false, error: 'The core started but offers no way to ask it anything.' };
    }
    return { ok: true, value: module };
  } catch (thrown) {
    return { ok: false, error: `The core could not start: ${sentenceOf(thrown)}` };
  }
}

/** The module compiled ahead of starting the core; null inside when there is none or compiling failed. */
export type EarlyModule = Promise<WebAssembly.Module | null>;

const none: EarlyModule = Promise.resolve(null);

/**
 * The module compiling since the page's first lines (the built page's inline
 * script, web/build-plugins/compile-core-early.ts), or, without that script,
 * fetched and compiled from now on, with its loader loaded alongside, so
 * both run while the page's script draws its first screen. Hand it to
 * `instantiateCoreInBrowser`; where nothing can be compiled ahead it holds
 * null, and the loader fetches the module itself (and says why it could not).
 */
export function beginLoadingCore(): EarlyModule {
  const url = wasmUrl;
  const load = factories['./wasm/lumaro-core.mjs'];
  if (url === null || !load) return none;
  if (typeof fetch !== 'function' || typeof WebAssembly?.compileStreaming !== 'function') return none;
  const started = (globalThis as { __LUMARO_CORE_MODULE__?: EarlyModule | null }).__LUMARO_CORE_MODULE__;
  const compiled = (started ?? WebAssembly.compileStreaming(fetch(url, { credentials: 'same-origin' }))).then(
    (module) => {
      markNow('lumaro:core-compiled');
      return module;
    },
    () => null,
  );
  load().catch(() => null);
  return compiled;
}

/** Starts the core in a browser, from the module compiled early when there is one, else fetching the .wasm file. */
export async function instantiateCoreInBrowser(early: EarlyModule = none): Promise<Result<CoreModule>> {
  const url = wasmUrl;
  if (url === null) return { ok: false, error: missingBuild };
  const compiled = await early;
  if (!compiled) return instantiateCore({ locateFile: () => url });
  let failed: (reason: unknown) => void = () => {};
  const failure = new Promise<never>((_, reject) => (failed = reject));
  return instantiateCore(
    {
      locateFile: () => url,
      instantiateWasm: (imports, receive) => {
        WebAssembly.instantiate(compiled, imports).then((instance) => receive(instance, compiled), failed);
        return {};
      },
    },
    failure,
  );
}

/** An error as a sentence, ending in a full stop. */
export function sentenceOf(thrown: unknown): string {
  const text = thrown instanceof Error ? thrown.message : String(thrown);
  return /[.!?]$/.test(text) ? text : `${text}.`;
}
