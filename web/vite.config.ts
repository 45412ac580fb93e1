import { defineConfig } from 'vitest/config';
import { compileCoreEarly } from './build-plugins/compile-core-early';

export default defineConfig({
  // Relative URLs: the same build is served from lumaro://app/ and from any folder.
  base: './',
  plugins: [compileCoreEarly()],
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
