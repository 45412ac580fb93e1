#!/usr/bin/env node
// A page of Lumaro on the heavy plan in Chromium: its start-up, and a tap on
// one of its controls, each measured to the painted frame while a long-task
// observer watches the page's thread. Not part of the tests.
//
//   source scripts/node-path.sh        (the project's Node.js first on PATH)
//   bash scripts/build-wasm.sh && (cd web && npm run build)
//   cmake --build build/native --target heavy_plan_json   # writes the heavy plan as JSON
//   node scripts/bench-home.mjs [runs] [--route ROUTE] [--tap NAME | --press LABEL] [--width PX] [--no-start]
//
//   runs          how many start-ups and taps to time (medians are reported); 9 by default
//   --route ROUTE the route to open, as its hash says it ("home", "goals", "goal.ID");
//                 "first" for the id means the heavy plan's first record of that kind
//                 ("goal.first"; "scorecard.first" is the first goal's scorecard); "home" by default
//   --tap NAME    a prepared tap from `taps` below ("check-in" by default on Home;
//                 "open-goal" opens a goal's page from Home, "open-scorecard" a
//                 scorecard's page, "reorder" moves a goal down on a scorecard's page,
//                 "undo-check-in" and "undo-remove-goal" undo a change with a toast's "Undo",
//                 "tick" ticks a Me Do in To Do for Me on Home)
//   --history-memory  instead of timing, what the undo history holds on the heavy
//                 plan: the page's heap (after collecting garbage) with a full
//                 history of check-ins and of goal removals, against none
//   --press LABEL press the control with this accessible name on the route instead
//                 (each press then closes any dialog and comes back to the route),
//                 e.g. --route goal.first --press "Check in"
//   --width PX    the window's width (1280 by default; 390 for the phone form)
//   --no-start    time only the tap
//   --no-tap      time only the start-up
//   --profile F   write a CPU profile of the first start-up to F (.cpuprofile, for
//                 Chrome's DevTools); build the module with names to read it
//                 (LUMARO_WASM_NAMES=1 bash scripts/build-wasm.sh)
//   --profile-tap F   the same for the timed taps (warm-ups left out)
//   --trace F     write a Chrome trace of the timed taps to F (for DevTools'
//                 Performance panel) and print, per tap, where the browser's
//                 time to the painted frame went: script, style, layout, paint
//
// LUMARO_CHROMIUM_ARGS adds flags to the browser (split at spaces), for a
// diagnosis; LUMARO_WEB_DIST times another built page than web/dist.
//
// Start-up: a fresh browser per run, the heavy plan stored under
// "lumaro.plan.v1" before the page loads (today fixed at 2026-12-15, the
// store exposed); timed from navigation start to the frame after the route
// first draws the heavy plan, with every task of 50 ms or more on the page's
// thread until a second after it. A tap: timed from the click to the end of
// its handlers, to the DOM update, and to the next painted frame; then two
// seconds are watched for long tasks (saving included, which writes 250 ms
// after a change). Each figure comes with its floor, measured in the same
// page: the next frame on the idle page with no work, and storage's write of
// the plan's text on its own. Prints medians and the slowest run in
// milliseconds.
import { execFileSync } from 'node:child_process';
import { existsSync, writeFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { parseArgs } from 'node:util';
import { fileURLToPath, pathToFileURL } from 'node:url';

const root = fileURLToPath(new URL('..', import.meta.url));
const require = createRequire(`${root}web/package.json`);
const { chromium } = require('playwright-core');
const { serve } = await import(pathToFileURL(`${root}web/e2e/static-server.mjs`).href);

const { values: flags, positionals } = parseArgs({
  allowPositionals: true,
  options: {
    route: { type: 'string', default: 'home' },
    tap: { type: 'string' },
    press: { type: 'string' },
    width: { type: 'string', default: '1280' },
    'no-start': { type: 'boolean', default: false },
    'no-tap': { type: 'boolean', default: false },
    'history-memory': { type: 'boolean', default: false },
    profile: { type: 'string' },
    'profile-tap': { type: 'string' },
    trace: { type: 'string' },
  },
});
const runs = Number(positionals[0] ?? 9);
const width = Number(flags.width);
const today = '2026-12-15';
const watchAfterTapMs = 2000;
const longTaskMs = 50;

const tool = process.env.LUMARO_HEAVY_PLAN_JSON ?? `${root}build/native/core/bench/heavy_plan_json`;
if (!existsSync(tool)) throw new Error(`No ${tool}: build the target heavy_plan_json first.`);
// LUMARO_WEB_DIST names another built page (two builds side by side).
const dist = process.env.LUMARO_WEB_DIST ?? `${root}web/dist`;
if (!existsSync(`${dist}/index.html`)) throw new Error(`No ${dist}: run "npm run build" in web/ first.`);
const planText = execFileSync(tool, [today], { maxBuffer: 64 << 20 }).toString();
const plan = JSON.parse(planText);
const person = plan.profile.name.split(' ')[0];

// Prepared taps: what to do before each press (in Node, with the page), the
// control pressed, and what to do after it so the next press starts alike.
const taps = {
  'check-in': {
    route: 'home',
    what: 'a check-in in the dialog over Home ("I did it today")',
    async before(page) {
      const measure = plan.measures.find((m) => m.kind === 'howOften');
      await page.evaluate((id) => window.__LUMARO_STORE__.openCheckIn(id), measure.id);
      await page.getByRole('button', { name: 'I did it today' }).waitFor();
    },
    control: { selector: '[role=dialog] button', text: 'I did it today' },
    async after(page) {
      await page.evaluate(() => window.__LUMARO_STORE__.closeCheckIn());
    },
  },
  'undo-check-in': {
    route: 'home',
    what: 'undoing a check-in with the toast\'s "Undo" (the step made through the store before each press)',
    async before(page) {
      const measure = plan.measures.find((m) => m.kind === 'howOften');
      await page.evaluate((id) => {
        const store = window.__LUMARO_STORE__;
        store.checkIn(id, 1);
        store.toast('Checked in', 'good', { undo: true });
      }, measure.id);
      await page.locator('.toast__undo').first().waitFor();
    },
    control: { selector: '.toast__undo', text: 'Undo' },
  },
  'undo-remove-goal': {
    route: 'home',
    what: 'undoing the removal of a goal with its years of check-ins, with the toast\'s "Undo"',
    async before(page) {
      await page.evaluate((id) => {
        const store = window.__LUMARO_STORE__;
        store.removeGoal(id);
        store.toast('Goal removed', 'good', { undo: true });
      }, plan.goals[0].id);
      await page.locator('.toast__undo').first().waitFor();
    },
    control: { selector: '.toast__undo', text: 'Undo' },
  },
  tick: {
    route: 'home',
    what: 'ticking a Me Do in To Do for Me on Home (one is added before each press)',
    async before(page, i) {
      await page.evaluate((n) => window.__LUMARO_STORE__.addMeDo({ item: `Call the bank ${n}` }), i);
      await page.locator('.home-todo__row:not(.is-done) [role=checkbox]').first().waitFor();
    },
    control: { selector: '.home-todo__row:not(.is-done) [role=checkbox]', text: '' },
    // The Me Do goes again, and Home is left and opened again (a Me Do
    // ticked keeps its place until Home is left), so every press starts alike.
    async after(page) {
      await page.evaluate(() => {
        const store = window.__LUMARO_STORE__;
        for (const meDo of store.getState().data.meDos.slice()) store.removeMeDo(meDo.id);
        store.navigate('plans');
        store.navigate('home');
      });
      await page.locator('.home-todo').waitFor();
    },
  },
  'open-goal': {
    route: 'home',
    what: "opening a goal's page from Focus on Me on Home",
    async before(page) {
      await page.evaluate(() => window.__LUMARO_STORE__.navigate('home'));
      await page.locator('.home-focus__goal').first().waitFor();
    },
    control: { selector: '.home-focus__goal', text: '' },
    async after(page) {
      await page.locator('.goal-page h1').waitFor();
    },
  },
  'open-scorecard': {
    route: 'home',
    what: "opening a scorecard's page from its tile on Home",
    async before(page) {
      await page.evaluate(() => window.__LUMARO_STORE__.navigate('home'));
      await page.locator('.home-tile:not(.is-empty)').first().waitFor();
    },
    control: { selector: '.home-tile:not(.is-empty)', text: '' },
    async after(page) {
      await page.locator('.sc-head h1').waitFor();
    },
  },
  reorder: {
    route: 'scorecard.first',
    what: "moving the first-ranked goal down one place with its arrow on the scorecard's page",
    control: { selector: '.sc-ranked .sc-row:first-child .sc-tool:last-child', text: '' },
  },
};
const tap = flags.press
  ? {
      route: flags.route,
      what: `"${flags.press}" on ${flags.route}`,
      control: { label: flags.press },
      // Each press starts alike: no dialog open, on the route measured.
      async after(page) {
        await page.evaluate((hash) => {
          const store = window.__LUMARO_STORE__;
          store.closeCheckIn();
          store.closeMeDoForm();
          const [name, id] = hash.split('.', 2);
          const now = store.getState().route;
          if (now.name !== name || (now.id ?? '') !== (id ?? '')) store.navigate(name, id);
        }, route);
      },
    }
  : taps[flags.tap ?? 'check-in'];
if (!tap) throw new Error(`No tap named ${flags.tap}; the prepared taps are ${Object.keys(taps).join(', ')}.`);
const route = resolveRoute(flags.press || flags.tap ? tap.route : flags.route);

/** "goal.first" names the heavy plan's first goal; other routes stand as written. */
function resolveRoute(text) {
  const [name, id] = text.split('.', 2);
  if (id !== 'first') return text;
  // Scorecards are not records of the plan: the first goal's names one.
  if (name === 'scorecard') return `scorecard.${plan.goals[0].scorecardId}`;
  const list = plan[`${name}s`];
  if (!Array.isArray(list) || list.length === 0) throw new Error(`The heavy plan has no ${name}s for "${text}".`);
  return `${name}.${list[0].id}`;
}

const server = await serve(`${dist}/`);
const launch = () =>
  chromium.launch({
    executablePath: process.env.LUMARO_CHROMIUM ?? '/usr/bin/chromium',
    headless: true,
    args: [
      '--no-sandbox', '--disable-gpu', '--disable-background-networking', '--disable-component-update', '--disable-sync', '--no-first-run',
      // More flags for a diagnosis (e.g. "--js-flags=--no-liftoff"), split at spaces.
      ...(process.env.LUMARO_CHROMIUM_ARGS ?? '').split(' ').filter(Boolean),
    ],
  });
let browser = null;

const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];
const report = (name, xs) =>
  console.log(`${name.padEnd(60)} median ${median(xs).toFixed(1).padStart(7)}  max ${Math.max(...xs).toFixed(1).padStart(7)}`);

/** Runs in the page before its scripts: the long-task observer and the mark of the route drawn with the heavy plan. */
function watchPage({ day, person }) {
  window.__LUMARO__ = { today: day, expose: true };
  window.__benchLongTasks = [];
  new PerformanceObserver((list) => {
    for (const entry of list.getEntries()) window.__benchLongTasks.push({ start: entry.startTime, duration: entry.duration });
  }).observe({ type: 'longtask', buffered: true });
  // Drawn: the route's heading is on the page and the store holds the heavy plan
  // (start-up might first draw another plan); Home greets its person.
  const drawn = () => {
    const heading = document.querySelector('main h1');
    const data = window.__LUMARO_STORE__?.getState().data;
    if (!heading || !data || data.checkIns.length < 40000) return false;
    return location.hash.replace(/^#\/?/, '') !== '' || heading.textContent === `Hello, ${person}`;
  };
  const mark = () => requestAnimationFrame(() => setTimeout(() => performance.mark('bench:drawn'), 0));
  const watch = new MutationObserver(() => {
    if (!drawn()) return;
    watch.disconnect();
    mark();
  });
  document.addEventListener('DOMContentLoaded', () => {
    if (drawn()) mark();
    else watch.observe(document.body, { subtree: true, childList: true, characterData: true });
  });
}

async function openHeavy(context, profileTo = null) {
  // The plan is stored from a file of the origin where the app does not start,
  // in the same page: a large value written from a page closed at once was
  // seen not to reach the next one.
  const page = await context.newPage();
  await page.goto(new URL('manifest.webmanifest', server.url).href);
  await page.evaluate((text) => localStorage.setItem('lumaro.plan.v1', text), planText);
  await page.setViewportSize({ width, height: width < 900 ? 844 : 860 });
  await page.addInitScript(watchPage, { day: today, person });
  const cdp = profileTo ? await context.newCDPSession(page) : null;
  if (cdp) {
    await cdp.send('Profiler.enable');
    await cdp.send('Profiler.setSamplingInterval', { interval: 200 });
    await cdp.send('Profiler.start');
  }
  await page.goto(route === 'home' ? server.url : new URL(`#${route}`, server.url).href);
  for (let tries = 0; !(await page.evaluate(() => performance.getEntriesByName('bench:drawn').length > 0)); tries += 1) {
    if (tries > 200) throw new Error(`The page never drew the heavy plan on ${route}: ${JSON.stringify(await page.locator('h1').allTextContents())}`);
    await new Promise((resolve) => setTimeout(resolve, 50));
  }
  if (cdp) {
    // The second after the drawing is watched for long tasks too.
    await new Promise((resolve) => setTimeout(resolve, 1000));
    const { profile } = await cdp.send('Profiler.stop');
    writeFileSync(profileTo, JSON.stringify(profile));
    console.log(`  wrote a CPU profile of the start-up to ${profileTo}`);
  }
  return page;
}

const longTasks = (page, from, to) =>
  page.evaluate(([a, b]) => window.__benchLongTasks.filter((t) => t.start >= a && t.start < b), [from, to]);

/** The page's own marks and measures of its steps (web/src/platform/timing.ts), by name. */
const pageTimings = (page, names) =>
  page.evaluate(
    (names) =>
      Object.fromEntries(
        names.map((name) => {
          const entry = performance.getEntriesByName(name).at(-1);
          return [name, entry ? (entry.entryType === 'mark' ? entry.startTime : entry.duration) : NaN];
        }),
      ),
    names,
  );

const startSteps = [
  ['lumaro:script-run', "start-up: the page's script runs (from navigation)"],
  ['lumaro:core-compiled', 'start-up: the module compiled (from navigation)'],
  ['lumaro:core-loaded', 'start-up: the core loaded and compiled (from navigation)'],
  ['lumaro:start-read', 'start-up: reading the stored text'],
  ['lumaro:start-put', 'start-up: the stored text handed to the core (one task)'],
  ['lumaro:start-check', "start-up: the core parses and checks the stored text (all its tasks)"],
  ['lumaro:start-slice', "start-up: the longest task of the core's sliced read"],
  ['lumaro:start-core', "start-up: the core makes the plan of it and opens it"],
  ['lumaro:start-parse', "start-up: the page's copy parsed from the text"],
  ['lumaro:started', 'start-up: store and saving ready (from navigation)'],
  ['lumaro:frame-drawn', 'start-up: the frame drawn, its page next (from navigation)'],
  ['lumaro:home-painted', 'start-up: Home first painted (from navigation)'],
];
const saveSteps = [
  ['lumaro:save-store', "saving: storage's write of the text (one task)"],
];

async function timeStartUps() {
  const drawn = [];
  const longest = [];
  const counted = [];
  const steps = [];
  for (let i = 0; i < runs; i += 1) {
    browser = await launch();
    const page = await openHeavy(await browser.newContext(), i === 0 ? (flags.profile ?? null) : null);
    const at = await page.evaluate(() => performance.getEntriesByName('bench:drawn')[0].startTime);
    await new Promise((resolve) => setTimeout(resolve, 1000));
    const tasks = await longTasks(page, 0, at + 1000);
    drawn.push(at);
    longest.push(Math.max(0, ...tasks.map((t) => t.duration)));
    counted.push(tasks);
    steps.push(await pageTimings(page, startSteps.map(([name]) => name)));
    await browser.close();
    browser = null;
  }
  report(`start-up: ${route} drawn with the heavy plan (from navigation)`, drawn);
  report(`start-up: longest task (0 when none reached ${longTaskMs} ms)`, longest);
  for (const [name, label] of startSteps) {
    const values = steps.map((s) => s[name]).filter((v) => !Number.isNaN(v));
    if (values.length > 0) report(`  ${label}`, values);
  }
  const slowest = counted[longest.indexOf(median(longest))];
  console.log(`  long tasks of the median run (start, ms): ${slowest.map((t) => `${t.start.toFixed(0)}+${t.duration.toFixed(0)}`).join(', ') || 'none'}`);
}

/** Presses the control in the page and times the click's handlers, the DOM update and the next painted frame. */
function press(control) {
  const candidates = control.selector
    ? [...document.querySelectorAll(control.selector)].filter((el) => el.textContent.includes(control.text))
    : [...document.querySelectorAll('button, a, [role=button], [role=checkbox], [role=switch], [role=tab], input')].filter(
        (el) => (el.getAttribute('aria-label') ?? el.textContent.trim()) === control.label,
      );
  const target = candidates[0];
  if (!target) return Promise.resolve({ missing: true });
  return new Promise((resolve) => {
    const start = performance.mark('bench:tap').startTime;
    target.click();
    // The click ran the store's work (core, patch, listeners); the pages
    // redraw in the microtask queued by then, before this one.
    const handled = performance.now() - start;
    queueMicrotask(() => {
      const updated = performance.now() - start;
      requestAnimationFrame(() =>
        setTimeout(() => resolve({ start, handled, updated, painted: performance.mark('bench:tap-painted').startTime - start }), 0),
      );
    });
  });
}

/** The floor of "to the painted frame": from now to the next frame on the idle page, with no work. */
const idleFrame = () =>
  new Promise((resolve) => {
    const start = performance.now();
    requestAnimationFrame(() => setTimeout(() => resolve(performance.now() - start), 0));
  });

async function timeTaps() {
  browser = await launch();
  const context = await browser.newContext();
  const page = await openHeavy(context);
  const floor = [];
  for (let i = 0; i < runs; i += 1) {
    await new Promise((resolve) => setTimeout(resolve, 100));
    floor.push(await page.evaluate(idleFrame));
  }
  const handled = [];
  const updated = [];
  const painted = [];
  const longest = [];
  const saves = [];
  const cdp = flags['profile-tap'] ? await context.newCDPSession(page) : null;
  for (let i = 0; i < runs + 2; i += 1) {
    if (i === 2) await startWatching(page, cdp);
    await tap.before?.(page, i);
    const timed = await page.evaluate(press, tap.control);
    if (timed.missing) throw new Error(`No control ${JSON.stringify(tap.control)} on ${route}.`);
    await new Promise((resolve) => setTimeout(resolve, watchAfterTapMs));
    const tasks = await longTasks(page, timed.start, timed.start + watchAfterTapMs);
    await tap.after?.(page);
    if (i < 2) continue; // warm-up
    handled.push(timed.handled);
    updated.push(timed.updated);
    painted.push(timed.painted);
    longest.push(Math.max(0, ...tasks.map((t) => t.duration)));
    saves.push(await pageTimings(page, saveSteps.map(([name]) => name)));
  }
  const breakdown = await stopWatching(cdp);
  const storeFloor = [];
  for (let i = 0; i < runs; i += 1) storeFloor.push(await page.evaluate(storageFloor, planText.length));
  await context.close();
  report('tap: the click handled (store, core, patch, listeners)', handled);
  report('tap: the page redrawn (DOM updated)', updated);
  report('tap: next frame painted', painted);
  report('  floor: the next frame on the idle page, no work', floor);
  report(`tap: longest task in the ${watchAfterTapMs / 1000} s after (0 when none reached ${longTaskMs} ms)`, longest);
  for (const [name, label] of saveSteps) {
    const values = saves.map((s) => s[name]).filter((v) => !Number.isNaN(v));
    if (values.length > 0) report(`  ${label}`, values);
  }
  report("  floor: storage's write of as much plain text, on its own", storeFloor);
  if (breakdown) {
    console.log(`  where each tap's time to the painted frame went (trace in ${flags.trace}):`);
    for (const [name, values] of breakdown) report(`    ${name}`, values);
  }
}

/** Storage's own cost: one write of a text as long as the plan's, under a key of its own, then removed. */
function storageFloor(length) {
  const text = 'x'.repeat(length - 1) + String(Math.random()).slice(2, 3);
  const saved = localStorage.getItem('lumaro.plan.v1');
  // Storage holds about 10 MB: the plan steps aside while the floor is written.
  localStorage.removeItem('lumaro.plan.v1');
  const start = performance.now();
  localStorage.setItem('bench.floor', text);
  const took = performance.now() - start;
  localStorage.removeItem('bench.floor');
  if (saved !== null) localStorage.setItem('lumaro.plan.v1', saved);
  return took;
}

async function startWatching(page, cdp) {
  if (cdp) {
    await cdp.send('Profiler.enable');
    await cdp.send('Profiler.setSamplingInterval', { interval: 200 });
    await cdp.send('Profiler.start');
  }
  if (flags.trace) {
    await browser.startTracing(page, {
      categories: ['devtools.timeline', 'blink.user_timing', 'v8.execute', 'disabled-by-default-devtools.timeline'],
    });
  }
}

/** Ends the profile and the trace; gives each kind of work's milliseconds per tap when tracing. */
async function stopWatching(cdp) {
  if (cdp) {
    // The second after the drawing is watched for long tasks too.
    await new Promise((resolve) => setTimeout(resolve, 1000));
    const { profile } = await cdp.send('Profiler.stop');
    writeFileSync(flags['profile-tap'], JSON.stringify(profile));
    console.log(`  wrote a CPU profile of the timed taps to ${flags['profile-tap']}`);
  }
  if (!flags.trace) return null;
  const buffer = await browser.stopTracing();
  writeFileSync(flags.trace, buffer);
  return tapBreakdown(JSON.parse(buffer.toString()));
}

// The trace's events on the page's main thread, by kind of work. Script holds
// what the page's handlers and Preact ran (a layout the script forced is
// counted under layout too); the rest is the browser's own frame.
const kinds = [
  ['script (handlers, microtasks, frame callbacks)', ['EventDispatch', 'FunctionCall', 'RunMicrotasks', 'FireAnimationFrame', 'TimerFire', 'v8.callFunction']],
  ['style (recalculation)', ['UpdateLayoutTree']],
  ['layout', ['Layout']],
  ['pre-paint and paint', ['PrePaint', 'Paint', 'PaintImage']],
  ['layers and commit', ['Layerize', 'UpdateLayer', 'Commit', 'CompositeLayers']],
  ['garbage collection', ['MinorGC', 'MajorGC', 'V8.GC_SCAVENGER', 'V8.GC_MARK_COMPACTOR', 'BlinkGC.AtomicPhase']],
];

function tapBreakdown(trace) {
  const events = trace.traceEvents ?? trace;
  const names = new Map(events.filter((e) => e.ph === 'M' && e.name === 'thread_name').map((e) => [`${e.pid}:${e.tid}`, e.args.name]));
  const marks = events.filter((e) => e.name === 'bench:tap' || e.name === 'bench:tap-painted');
  const main = marks[0] ? `${marks[0].pid}:${marks[0].tid}` : [...names].find(([, name]) => name === 'CrRendererMain')?.[0];
  const windows = [];
  for (const mark of marks.sort((a, b) => a.ts - b.ts)) {
    if (mark.name === 'bench:tap') windows.push({ from: mark.ts, to: null });
    else if (windows.at(-1) && windows.at(-1).to === null) windows.at(-1).to = mark.ts;
  }
  const perTap = windows.filter((w) => w.to !== null).map(() => new Map());
  const onMain = events
    .filter((e) => e.ph === 'X' && `${e.pid}:${e.tid}` === main)
    .sort((a, b) => a.ts - b.ts || (b.dur ?? 0) - (a.dur ?? 0));
  for (const event of onMain) {
    const at = windows.findIndex((w) => w.to !== null && event.ts >= w.from && event.ts < w.to);
    if (at < 0) continue;
    for (const [kind, eventNames] of kinds) {
      if (!eventNames.includes(event.name)) continue;
      // Nested events of one kind (a function call inside an event) count once.
      const spans = perTap[at].get(kind) ?? [];
      if (!spans.some(([a, b]) => event.ts >= a && event.ts < b)) spans.push([event.ts, event.ts + (event.dur ?? 0)]);
      perTap[at].set(kind, spans);
    }
  }
  const byKind = kinds.map(([kind]) => [kind, perTap.map((tapKinds) => (tapKinds.get(kind) ?? []).reduce((sum, [a, b]) => sum + (b - a) / 1000, 0))]);
  // The thread's own CPU time in the tasks of each tap (the click's task
  // included): on a shared machine the wall times above also hold the time
  // the thread waited for a core, this does not.
  const busy = windows
    .filter((w) => w.to !== null)
    .map((w) => onMain.filter((e) => e.name === 'RunTask' && e.ts < w.to && e.ts + (e.dur ?? 0) > w.from).reduce((sum, e) => sum + (e.tdur ?? 0) / 1000, 0));
  return [...byKind, ["the page's thread busy, its own CPU time (all tasks)", busy]];
}

/**
 * What the undo history holds on the heavy plan: the page's used heap, after
 * collecting garbage, with the history full of one kind of step, less the
 * same with the history emptied (the plan handed to the store again, as
 * start-up does, which ends its history). The plans are the same either way.
 */
async function historyMemory() {
  browser = await launch();
  const context = await browser.newContext();
  const page = await openHeavy(context);
  const cdp = await context.newCDPSession(page);
  const used = async () => {
    await cdp.send('HeapProfiler.collectGarbage');
    await cdp.send('HeapProfiler.collectGarbage');
    return (await cdp.send('Runtime.getHeapUsage')).usedSize;
  };
  const kinds = [
    ['100 check-ins', (measureId) => {
      const store = window.__LUMARO_STORE__;
      for (let i = 0; i < 100; i += 1) store.checkIn(measureId, 1);
    }, plan.measures.find((m) => m.kind === 'howOften').id],
    ['every goal removed, one by one', () => {
      const store = window.__LUMARO_STORE__;
      for (const goal of store.getState().data.goals.slice()) store.removeGoal(goal.id);
    }, null],
  ];
  for (const [label, steps, arg] of kinds) {
    await page.evaluate(steps, arg);
    const full = await page.evaluate(() => window.__LUMARO_STORE__.history().undo.length);
    const withHistory = await used();
    await page.evaluate(() => {
      const store = window.__LUMARO_STORE__;
      const { data, facts } = store.getState();
      store.setPlan(data, facts);
    });
    const without = await used();
    console.log(`history of ${label}: ${((withHistory - without) / 1024).toFixed(0)} KB of heap (${full} steps kept)`);
  }
}

try {
  console.log(
    `heavy plan: ${plan.goals.length} goals, ${plan.measures.length} measures, ${plan.checkIns.length} check-ins, ` +
      `${planText.length} bytes; route ${route}, ${width} px wide, ${runs} runs; tap: ${tap.what}`,
  );
  if (flags['history-memory']) await historyMemory();
  else {
    if (!flags['no-start']) await timeStartUps();
    if (!flags['no-tap']) await timeTaps();
  }
} finally {
  await browser?.close();
  await server.close();
}
