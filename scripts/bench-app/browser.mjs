// Times the page in Chromium from navigation to its first painted Home,
// against an empty page served the same way.
//
//   node browser.mjs <repo root> <built page folder> <runs>
//
// Prints one JSON record. Each run is a fresh browser context, so storage is
// empty and Home shows the example plan; the HTTP cache is off (no-store).
import { mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';
import { median } from './stats.mjs';

const [root, dist, runsText = '7'] = process.argv.slice(2);
const runs = Number(runsText);
const { chromium } = createRequire(join(root, 'web', 'package.json'))('playwright-core');
const { serve } = await import(pathToFileURL(join(root, 'web', 'e2e', 'static-server.mjs')).href);

// The floor: a page with nothing but one script that marks its first paint
// as the app does, after the next frame.
const empty = mkdtempSync(join(tmpdir(), 'lumaro-empty-page-'));
writeFileSync(
  join(empty, 'index.html'),
  '<!doctype html>\n<html lang="en"><head><meta charset="utf-8"><title>Lumaro</title>' +
    '<script type="module" src="/paint.js"></script></head><body></body></html>\n',
);
writeFileSync(
  join(empty, 'paint.js'),
  "requestAnimationFrame(() => setTimeout(() => performance.mark('lumaro:empty-painted'), 0));\n",
);

const appServer = await serve(dist);
const emptyServer = await serve(empty);
const browser = await chromium.launch({
  executablePath: process.env.LUMARO_CHROMIUM ?? '/usr/bin/chromium',
  headless: true,
  args: ['--no-sandbox', '--disable-gpu', '--disable-background-networking', '--disable-component-update', '--disable-sync', '--no-first-run'],
});

async function once(url, mark) {
  const context = await browser.newContext({ viewport: { width: 1280, height: 860 } });
  try {
    const page = await context.newPage();
    await page.goto(url);
    await page.waitForFunction((name) => performance.getEntriesByName(name).length > 0, mark, { timeout: 60000 });
    return await page.evaluate((name) => performance.getEntriesByName(name)[0].startTime, mark);
  } finally {
    await context.close();
  }
}

const app = [];
const floor = [];
try {
  await once(emptyServer.url, 'lumaro:empty-painted');
  await once(appServer.url, 'lumaro:home-painted');
  for (let i = 0; i < runs; i += 1) {
    floor.push(await once(emptyServer.url, 'lumaro:empty-painted'));
    app.push(await once(appServer.url, 'lumaro:home-painted'));
  }
} finally {
  await browser.close();
  await appServer.close();
  await emptyServer.close();
  rmSync(empty, { recursive: true, force: true });
}
const round = (list) => list.map((ms) => Math.round(ms));
console.log(JSON.stringify({ runs, appMs: median(app), appRunsMs: round(app), floorMs: median(floor), floorRunsMs: round(floor) }));
