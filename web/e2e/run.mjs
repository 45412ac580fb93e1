// Runs the page tests in Debian's Chromium against the built page (dist/).
// Prints one line per test and a closing "N passed, N failed".
import { existsSync, readdirSync } from 'node:fs';
import { join } from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';
import { chromium } from 'playwright-core';
import { serve } from './static-server.mjs';

const dist = fileURLToPath(new URL('../dist/', import.meta.url));
const chromiumPath = process.env.LUMARO_CHROMIUM ?? '/usr/bin/chromium';
// A stuck test should fail, not hang the run.
const testLimitMs = 60_000;

if (!existsSync(join(dist, 'index.html'))) {
  console.error(`No built page in ${dist}: run "npm run build" first.`);
  process.exit(1);
}

// Every e2e/*.test.mjs exports `tests`: [{ name, run({ context, url, dist }) }].
const here = fileURLToPath(new URL('.', import.meta.url));
const files = readdirSync(here).filter((name) => name.endsWith('.test.mjs')).sort();
const tests = [];
for (const file of files) tests.push(...(await import(pathToFileURL(join(here, file)).href)).tests);
const only = process.argv[2];
const chosen = only ? tests.filter((t) => t.name.includes(only)) : tests;
const server = await serve(dist);
// launch() gives the browser a fresh temporary profile of its own.
const browser = await chromium.launch({
  executablePath: chromiumPath,
  headless: true,
  args: [
    '--no-sandbox',
    '--disable-gpu',
    '--disable-background-networking',
    '--disable-component-update',
    '--disable-sync',
    '--no-first-run',
  ],
});

let passed = 0;
let failed = 0;
try {
  for (const test of chosen) {
    const context = await browser.newContext({ acceptDownloads: true });
    try {
      await withLimit(test.run({ context, url: server.url, dist }), test.name);
      passed += 1;
      console.log(`ok - ${test.name}`);
    } catch (error) {
      failed += 1;
      console.log(`not ok - ${test.name}\n  ${String(error?.stack ?? error).split('\n').join('\n  ')}`);
    } finally {
      await context.close();
    }
  }
} finally {
  await browser.close();
  await server.close();
}

console.log(`${passed} passed, ${failed} failed`);
process.exit(failed === 0 && passed > 0 ? 0 : 1);

function withLimit(promise, name) {
  let timer;
  const limit = new Promise((_, reject) => {
    timer = setTimeout(() => reject(new Error(`${name} did not finish within ${testLimitMs / 1000} s`)), testLimitMs);
  });
  return Promise.race([promise, limit]).finally(() => clearTimeout(timer));
}
