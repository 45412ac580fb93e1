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
  console.log(`| of which: page navigation to paint | ${ms(desktop.app.pageMs)} | ${ms(desktop.floor.pageMs)} | | | |`);
  console.log(`| memory at idle (PSS, all processes) | ${mb(desktop.app.pssKb)} | ${mb(desktop.floor.pssKb)} | ${times(memory)} | ≤ 1.2× | ${verdict(memory <= 1.2)} |`);
  for (const name of Object.keys(desktop.app.pssByNameKb)) {
    console.log(`| of which: ${name} | ${mb(desktop.app.pssByNameKb[name])} | ${mb(desktop.floor.pssByNameKb[name] ?? 0)} | | | |`);
  }
  console.log(`\nRuns, start (ms): app ${desktop.app.startRunsMs.join(', ')}; floor ${desktop.floor.startRunsMs.join(', ')}.\n`);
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
  console.log('### The core on the heavy plan (median of each step, ms)\n');
  console.log('| step | native | WebAssembly (Node) | ratio | goal ≤ 2× |');
  console.log('|---|---:|---:|---:|---|');
  for (const step of native) {
    const other = wasm.find((w) => w.step === step.step);
    if (!other) continue;
    // Steps under 0.05 ms natively are below what one run can time.
    const r = ratio(other.ms, step.ms);
    const tiny = step.ms < 0.05;
    console.log(`| ${step.step} | ${step.ms.toFixed(1)} | ${other.ms.toFixed(1)} | ${tiny ? '—' : r.toFixed(1)} | ${tiny ? 'too small to time' : verdict(r <= 2)} |`);
  }
  console.log('');
}
