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

/** The module compiling since the page's script began (null inside when that failed). */
let early: Promise<WebAssembly.Module | null> | null = null;

/**
 * Starts fetching and compiling the module and loading its loader at once,
 * so both run while the page's script draws its first screen. Calling it
 * again does nothing; without it the core is fetched when it is started.
 */
export function beginLoadingCore(): void {
  const url = wasmUrl;
  const load = factories['./wasm/lumaro-core.mjs'];
  if (early || url === null || !load) return;
  if (typeof fetch !== 'function' || typeof WebAssembly?.compileStreaming !== 'function') return;
  // The built page's first lines may have started it already (web/build-plugins/compile-core-early.ts).
  // A failure leaves the loader to fetch the module itself, and to say why it could not.
  const started = (globalThis as { __LUMARO_CORE_MODULE__?: Promise<WebAssembly.Module | null> | null }).__LUMARO_CORE_MODULE__;
  early = (started ?? WebAssembly.compileStreaming(fetch(url, { credentials: 'same-origin' }))).then(
    (compiled) => {
      markNow('lumaro:core-compiled');
      return compiled;
    },
    () => null,
  );
  load().catch(() => null);
}

/** Starts the core in a browser, from the module compiled early when there is one, else fetching the .wasm file. */
export async function instantiateCoreInBrowser(): Promise<Result<CoreModule>> {
  const url = wasmUrl;
  if (url === null) return { ok: false, error: missingBuild };
  const compiled = early ? await early : null;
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
