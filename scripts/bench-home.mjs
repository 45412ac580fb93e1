#!/usr/bin/env node
// Home on the heavy plan in Chromium: the first render after start-up, and the
// time from a tap in the check-in dialog to the updated Home.
//
//   source scripts/node-path.sh        (the project's Node.js first on PATH)
//   bash scripts/build-wasm.sh && (cd web && npm run build)
//   cmake --build build/native --target heavy_plan_json
//   node scripts/bench-home.mjs [runs]
//
// Prints medians (and the slowest) in milliseconds. Not part of the tests.
import { execFileSync } from 'node:child_process';
import { existsSync } from 'node:fs';
import { createRequire } from 'node:module';
import { fileURLToPath, pathToFileURL } from 'node:url';

const root = fileURLToPath(new URL('..', import.meta.url));
const require = createRequire(`${root}web/package.json`);
const { chromium } = require('playwright-core');
const { serve } = await import(pathToFileURL(`${root}web/e2e/static-server.mjs`).href);

const runs = Number(process.argv[2] ?? 9);
const today = '2026-12-15';
const tool = process.env.LUMARO_HEAVY_PLAN_JSON ?? `${root}build/native/core/bench/heavy_plan_json`;
if (!existsSync(tool)) throw new Error(`No ${tool}: build the target heavy_plan_json first.`);
if (!existsSync(`${root}web/dist/index.html`)) throw new Error('No web/dist: run "npm run build" in web/ first.');
const planText = execFileSync(tool, [today], { maxBuffer: 64 << 20 }).toString();
const plan = JSON.parse(planText);
const measure = plan.measures.find((m) => m.kind === 'howOften');

const server = await serve(`${root}web/dist/`);
const launch = () =>
  chromium.launch({
    executablePath: process.env.LUMARO_CHROMIUM ?? '/usr/bin/chromium',
    headless: true,
    args: ['--no-sandbox', '--disable-gpu', '--disable-background-networking', '--disable-component-update', '--disable-sync', '--no-first-run'],
  });
let browser = null;

const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];
const report = (name, xs) => console.log(`${name.padEnd(58)} median ${median(xs).toFixed(1).padStart(7)}  max ${Math.max(...xs).toFixed(1).padStart(7)}`);

async function openHeavy(context, width) {
  // The plan is stored from a file of the origin where the app does not start,
  // in the same page: a large value written from a page closed at once was
  // seen not to reach the next one.
  const page = await context.newPage();
  await page.goto(new URL('manifest.webmanifest', server.url).href);
  await page.evaluate((text) => localStorage.setItem('lumaro.plan.v1', text), planText);
  await page.setViewportSize({ width, height: 860 });
  await page.addInitScript((day) => {
    window.__LUMARO__ = { today: day, expose: true };
    // Start-up may draw Home before the stored plan is in; the figure is the
    // first paint of Home drawing the heavy plan itself.
    const drawn = () => [...document.querySelectorAll('h1')].some((h) => h.textContent === 'Hello, Heavy');
    const mark = () => requestAnimationFrame(() => setTimeout(() => performance.mark('bench:heavy-home-painted'), 0));
    const watch = new MutationObserver(() => {
      if (!drawn()) return;
      watch.disconnect();
      mark();
    });
    document.addEventListener('DOMContentLoaded', () => {
      if (drawn()) mark();
      else watch.observe(document.body, { subtree: true, childList: true, characterData: true });
    });
  }, today);
  await page.goto(server.url);
  for (let tries = 0; !(await page.evaluate(() => performance.getEntriesByName('bench:heavy-home-painted').length > 0)); tries += 1) {
    if (tries > 100) throw new Error(`Home never drew the heavy plan: ${JSON.stringify(await page.locator('h1').allTextContents())} ${await page.evaluate(() => JSON.stringify(Object.keys(localStorage)))}`);
    await new Promise((resolve) => setTimeout(resolve, 50));
  }
  return page;
}

try {
  const startUp = [];
  for (let i = 0; i < runs; i += 1) {
    browser = await launch();
    const context = await browser.newContext();
    const page = await openHeavy(context, 1280);
    startUp.push(await page.evaluate(() => [performance.getEntriesByName('lumaro:home-painted')[0]?.startTime ?? NaN, performance.getEntriesByName('bench:heavy-home-painted')[0].startTime]));
    await browser.close();
    browser = null;
  }

  browser = await launch();
  const context = await browser.newContext();
  const page = await openHeavy(context, 1280);
  const core = [];
  const dom = [];
  const painted = [];
  for (let i = 0; i < runs + 2; i += 1) {
    await page.evaluate((id) => window.__LUMARO_STORE__.openCheckIn(id), measure.id);
    await page.getByRole('button', { name: 'I did it today' }).waitFor();
    const [store, updated, frame] = await page.evaluate(
      () =>
        new Promise((resolve) => {
          const button = [...document.querySelectorAll('[role=dialog] button')].find((b) => b.textContent.includes('I did it today'));
          const start = performance.now();
          button.click();
          // The click ran the store's check-in (core, patch, listeners); the
          // pages redraw in the microtask queued by then, before this one.
          const stored = performance.now() - start;
          queueMicrotask(() => {
            const drawn = performance.now() - start;
            requestAnimationFrame(() => setTimeout(() => resolve([stored, drawn, performance.now() - start]), 0));
          });
        }),
    );
    await page.evaluate(() => window.__LUMARO_STORE__.closeCheckIn());
    if (i < 2) continue; // warm-up
    core.push(store);
    dom.push(updated);
    painted.push(frame);
  }
  await context.close();

  console.log(`heavy plan: ${plan.goals.length} goals, ${plan.measures.length} measures, ${plan.checkIns.length} check-ins, ${planText.length} bytes; ${runs} runs`);
  report('start-up: Home painted with the heavy plan', startUp.map((t) => t[1]));
  report('tap: check-in through the store (core, patch, listeners)', core);
  report('tap: Home and the dialog redrawn (DOM updated)', dom);
  report('tap: next frame painted', painted);
} finally {
  await browser?.close();
  await server.close();
}
