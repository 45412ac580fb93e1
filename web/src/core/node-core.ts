// Starts the core under Node (tests). Emscripten's web loader cannot fetch a
// file path, so the .wasm bytes are read here and handed over.
import { existsSync, readFileSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import type { Result } from './protocol';
import { instantiateCore, missingBuild, type CoreModule } from './wasm-module';

export const wasmPath = join(dirname(fileURLToPath(import.meta.url)), 'wasm', 'lumaro-core.wasm');

/**
 * Tests on the real core skip while it is not built, so page work can go on
 * without Emscripten; the test command sets LUMARO_REQUIRE_CORE so that a
 * missing module fails there instead of passing quietly.
 */
export function coreBuilt(): boolean {
  return existsSync(wasmPath) || process.env.LUMARO_REQUIRE_CORE === '1';
}

/** A fresh core with its own store. */
export async function startNodeCore(): Promise<Result<CoreModule>> {
  if (!coreBuilt()) return { ok: false, error: missingBuild };
  return instantiateCore({ wasmBinary: new Uint8Array(readFileSync(wasmPath)) });
}
