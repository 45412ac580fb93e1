import type { HtmlTagDescriptor, Plugin } from 'vite';
import { defineConfig } from 'vitest/config';

/**
 * The core's loader and module are fetched only once the page script runs;
 * naming them in the page's head lets the browser fetch both beside it.
 */
function preloadCore(): Plugin {
  return {
    name: 'lumaro-preload-core',
    transformIndexHtml: {
      order: 'post',
      handler(_html, context) {
        const tags: HtmlTagDescriptor[] = [];
        for (const file of Object.values(context.bundle ?? {})) {
          const href = `./${file.fileName}`;
          if (file.type === 'chunk' && file.name === 'lumaro-core') {
            tags.push({ tag: 'link', attrs: { rel: 'modulepreload', href }, injectTo: 'head' });
          } else if (file.type === 'asset' && file.fileName.endsWith('.wasm')) {
            // Same mode and credentials as the loader's own fetch, so the preload is used.
            const attrs = { rel: 'preload', as: 'fetch', type: 'application/wasm', crossorigin: 'anonymous', href };
            tags.push({ tag: 'link', attrs, injectTo: 'head' });
          }
        }
        return tags;
      },
    },
  };
}

export default defineConfig({
  // Relative URLs: the same build is served from lumaro://app/ and from any folder.
  base: './',
  plugins: [preloadCore()],
  // Vite 8 transforms with oxc; its JSX settings replace esbuild's.
  oxc: { jsx: { runtime: 'automatic', importSource: 'preact' } },
  build: {
    outDir: 'dist',
    emptyOutDir: true,
    // The page must run offline from one folder; keep fonts and the core as files.
    assetsInlineLimit: 0,
  },
  test: {
    environment: 'happy-dom',
    include: ['src/**/*.test.ts', 'src/**/*.test.tsx'],
  },
});
