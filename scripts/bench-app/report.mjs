// Reads the benchmark's results and prints each figure beside its goal, as
// Markdown tables for docs/performance.md.
//
//   node report.mjs <results folder>
// The folder holds desktop.json, browser.json, sizes.json, and, when the core
// benchmark ran, core-native.jsonl and core-wasm.jsonl (heavy_timings lines).
import { existsSync, readFileSync } from 'node:fs';
import { join } from 'node:path';
import { ratio } from './stats.mjs';

const folder = process.argv[2];
const read = (name) => (existsSync(join(folder, name)) ? JSON.parse(readFileSync(join(folder, name), 'utf8')) : null);
const lines = (name) =>
  existsSync(join(folder, name))
    ? readFileSync(join(folder, name), 'utf8').split('\n').filter((l) => l.startsWith('{"step"')).map((l) => JSON.parse(l))
    : null;

const ms = (v) => `${Math.round(v)} ms`;
const mb = (kb) => `${(kb / 1024).toFixed(1)} MiB`;
const kb = (bytes) => `${(bytes / 1024).toFixed(1)} KiB`;
const times = (v) => `${v.toFixed(2)}×`;
const verdict = (ok) => (ok ? 'met' : '**missed**');

const desktop = read('desktop.json');
if (desktop) {
  const start = ratio(desktop.app.startMs, desktop.floor.startMs);
  const memory = ratio(desktop.app.pssKb, desktop.floor.pssKb);
  console.log(`### Desktop app (median of ${desktop.runs} runs)\n`);
  console.log('| figure | app | empty page (floor) | ratio | goal | |');
  console.log('|---|---:|---:|---:|---:|---|');
  console.log(`| process start to first painted Home | ${ms(desktop.app.startMs)} | ${ms(desktop.floor.startMs)} | ${times(start)} | ≤ 1.25× | ${verdict(start <= 1.25)} |`);
  console.log(`| of which: page navigation to paint (the example plan) | ${ms(desktop.app.pageMs)} | ${ms(desktop.floor.pageMs)} | | ≤ 300 ms | ${verdict(desktop.app.pageMs <= 300)} |`);
  if (desktop.heavy) {
    console.log(`| of which: page navigation to paint, the heavy plan stored | ${ms(desktop.heavy.pageMs)} | ${ms(desktop.floor.pageMs)} | | ≤ 500 ms | ${verdict(desktop.heavy.pageMs <= 500)} |`);
  }
  console.log(`| memory at idle (PSS, all processes) | ${mb(desktop.app.pssKb)} | ${mb(desktop.floor.pssKb)} | ${times(memory)} | ≤ 1.2× | ${verdict(memory <= 1.2)} |`);
  for (const name of Object.keys(desktop.app.pssByNameKb)) {
    console.log(`| of which: ${name} | ${mb(desktop.app.pssByNameKb[name])} | ${mb(desktop.floor.pssByNameKb[name] ?? 0)} | | | |`);
  }
  console.log(`\nRuns, start (ms): app ${desktop.app.startRunsMs.join(', ')}; floor ${desktop.floor.startRunsMs.join(', ')}.`);
  const pages = (runs) => (runs ? runs.join(', ') : 'not kept');
  console.log(`Runs, the page's part (ms): app ${pages(desktop.app.pageRunsMs)}; floor ${pages(desktop.floor.pageRunsMs)}` +
    (desktop.heavy ? `; heavy plan ${pages(desktop.heavy.pageRunsMs)}; its memory ${mb(desktop.heavy.pssKb)}.\n` : '.\n'));
}

const browser = read('browser.json');
if (browser) {
  console.log(`### The page in Chromium (median of ${browser.runs} runs)\n`);
  console.log('| figure | app | empty page | ratio |');
  console.log('|---|---:|---:|---:|');
  console.log(`| navigation to first painted Home | ${ms(browser.appMs)} | ${ms(browser.floorMs)} | ${times(ratio(browser.appMs, browser.floorMs))} |`);
  console.log(`\nRuns (ms): app ${browser.appRunsMs.join(', ')}; empty ${browser.floorRunsMs.join(', ')}.\n`);
}

const sizes = read('sizes.json');
if (sizes) {
  console.log('### Sizes\n');
  console.log(`The executable with every asset inside: **${kb(sizes.executable)}** (goal under 5 MB: ${verdict(sizes.executable < 5e6)}).\n`);
  console.log('| asset | as built | brotli (as embedded) | gzip -9 |');
  console.log('|---|---:|---:|---:|');
  for (const [name, s] of Object.entries(sizes.page)) console.log(`| ${name} (${s.files} file${s.files === 1 ? '' : 's'}) | ${kb(s.raw)} | ${kb(s.brotli)} | ${kb(s.gzip)} |`);
  console.log('');
}

const native = lines('core-native.jsonl');
const wasm = lines('core-wasm.jsonl');
if (native && wasm) {
  // The goal holds the WebAssembly core within 2× native on every step that
  // takes over a millisecond in either build. The fastest run is the steadier
  // figure on a shared machine; both are shown.
  console.log('### The core on the heavy plan (ms: median, and fastest run)\n');
  console.log('| step | native | WebAssembly (Node) | ratio (median) | ratio (fastest) | goal ≤ 2× |');
  console.log('|---|---:|---:|---:|---:|---|');
  for (const step of native) {
    const other = wasm.find((w) => w.step === step.step);
    if (!other) continue;
    const r = ratio(other.ms, step.ms);
    const fastest = ratio(other.fastestMs ?? other.ms, step.fastestMs ?? step.ms);
    const held = Math.max(step.ms, other.ms) > 1;
    const both = (a, b) => `${a.toFixed(a < 1 ? 3 : 1)} / ${(b ?? a).toFixed((b ?? a) < 1 ? 3 : 1)}`;
    const shown = (x) => (step.ms < 0.05 ? '—' : x.toFixed(1));
    console.log(
      `| ${step.step} | ${both(step.ms, step.fastestMs)} | ${both(other.ms, other.fastestMs)} | ${shown(r)} | ${shown(fastest)} | ${held ? verdict(r <= 2) : 'under 1 ms'} |`,
    );
  }
  console.log('');
}
