// Starts compiling the core's module from the page's first lines: a small
// inline script at the top of the built page fetches and compiles the
// module while the browser is still loading the main script, and leaves the
// promise where the main script takes it (`beginLoadingCore`). WebKit
// compiles the whole module before it can run any of it, so this moves the
// longest wait of start-up to the front. Inline scripts are allowed in the
// desktop app by their hashes, which the shell computes from the built page.
import type { Plugin } from 'vite';

/** The id of the inline script, by which checks of the page know it for the page's own. */
export const earlyCoreScriptId = 'lumaro-compile-core';

/** The name the inline script leaves its promise under. */
export const earlyCoreGlobal = '__LUMARO_CORE_MODULE__';

export function compileCoreEarly(): Plugin {
  return {
    name: 'lumaro-compile-core-early',
    apply: 'build',
    transformIndexHtml: {
      order: 'post',
      handler(_html, context) {
        const wasm = Object.values(context.bundle ?? {}).find(
          (file) => file.type === 'asset' && /(^|\/)lumaro-core-[^/]*\.wasm$/.test(file.fileName),
        );
        if (!wasm) return [];
        const url = JSON.stringify(`./${wasm.fileName}`);
        // A failure leaves null: the main script then fetches the module itself and says why it could not.
        const script =
          `window.${earlyCoreGlobal} = typeof WebAssembly === 'object' && WebAssembly.compileStreaming` +
          ` ? WebAssembly.compileStreaming(fetch(${url}, { credentials: 'same-origin' })).catch(function () { return null; })` +
          ` : null;`;
        return [{ tag: 'script', attrs: { id: earlyCoreScriptId }, children: script, injectTo: 'head-prepend' }];
      },
    },
  };
}
