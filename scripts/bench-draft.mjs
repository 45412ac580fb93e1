// The first "Draft it" on the New goal page, in Debian's Chromium against
// the built page (web/dist): how long the press's handler runs, and the
// frame after it, for three sentences in a row, in fresh windows. The page
// reads one sentence once it is idle (the reader's warm-up); the first
// press comes 1.5 s after the page is drawn. Not part of the tests.
//
//   node scripts/bench-draft.mjs [windows]
import { createRequire } from 'node:module';
import { fileURLToPath, pathToFileURL } from 'node:url';

const root = fileURLToPath(new URL('..', import.meta.url));
const require = createRequire(`${root}web/package.json`);
const { chromium } = require('playwright-core');
const { serve } = await import(pathToFileURL(`${root}web/e2e/static-server.mjs`).href);
const { homePlan, planKey, today } = await import(pathToFileURL(`${root}web/e2e/home-plan.mjs`).href);

const windows = Number(process.argv[2] ?? 5);
const sentences = ['Walk 10,000 steps a day', 'Save 50 dollars every week', 'Read for 20 minutes every day'];
const server = await serve(`${root}web/dist/`);
const browser = await chromium.launch({
  executablePath: process.env.LUMARO_CHROMIUM ?? '/usr/bin/chromium',
  headless: true,
  args: ['--no-sandbox', '--disable-gpu', '--disable-background-networking', '--disable-component-update', '--disable-sync', '--no-first-run'],
});

const presses = sentences.map(() => ({ handler: [], frame: [] }));
try {
  for (let run = 0; run < windows; run += 1) {
    const context = await browser.newContext();
    const page = await context.newPage();
    await page.goto(new URL('manifest.webmanifest', server.url).href);
    await page.evaluate(([key, text]) => {
      localStorage.clear();
      localStorage.setItem(key, text);
    }, [planKey, JSON.stringify(homePlan())]);
    await page.addInitScript((day) => (window.__LUMARO__ = { today: day }), today);
    await page.goto(`${server.url}#newGoal`);
    await page.getByRole('heading', { level: 1, name: 'New goal' }).waitFor();
    await page.waitForTimeout(1500);
    for (const [i, sentence] of sentences.entries()) {
      await page.getByLabel('Say it in a sentence').fill(sentence);
      const [handler, frame] = await page.evaluate(
        () =>
          new Promise((resolve) => {
            const button = [...document.querySelectorAll('button')].find((b) => b.textContent === 'Draft it');
            const start = performance.now();
            button.click();
            const ran = performance.now() - start;
            requestAnimationFrame(() => setTimeout(() => resolve([ran, performance.now() - start]), 0));
          }),
      );
      presses[i].handler.push(handler);
      presses[i].frame.push(frame);
    }
    await context.close();
  }
} finally {
  await browser.close();
  await server.close();
}

const range = (values) => `${Math.min(...values).toFixed(1)} to ${Math.max(...values).toFixed(1)} ms`;
for (const [i, sentence] of sentences.entries()) {
  console.log(`press ${i + 1} ("${sentence}"): handler ${range(presses[i].handler)}, to the next frame ${range(presses[i].frame)}`);
}
