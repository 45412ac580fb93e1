// Times the desktop app from process start to its first painted Home, and
// reads its memory at idle, against the same shell showing an empty page.
//
//   node desktop.mjs <lumaro executable>[,<another>...] <runs> [<heavy plan JSON file> <WebKitWebDriver>]
//
// Runs on the display in DISPLAY (bench-app.sh starts Xvfb). Each run starts
// with empty storage in a folder of its own, so Home shows the example plan;
// given the heavy plan, a third kind of run starts with it stored (a copy of
// a folder made once under WebDriver, heavy-home.mjs). Prints one JSON record.
// Given several executables (two builds to compare), each kind of run goes to
// each executable in turn, so a busy moment of the machine falls on all of
// them; the record then holds one summary per executable under `builds`.
import { spawn } from 'node:child_process';
import { cpSync, mkdtempSync, readdirSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { homeEnv, prepareHeavyHome } from './heavy-home.mjs';
import { median, sleep } from './stats.mjs';

const [binaryList, runsText = '7', heavyPlanFile, driverPath] = process.argv.slice(2);
const binaries = binaryList.split(',');
const runs = Number(runsText);
const settleMs = 1500; // after the paint, before idle memory is read
const sampleMs = 2000; // idle memory is sampled over this long
const giveUpMs = 60000;

const modes = {
  app: { args: ['--report-marks'], mark: 'lumaro:home-painted' },
  floor: { args: ['--report-marks', '--empty-page'], mark: 'lumaro:empty-painted' },
  heavy: { args: ['--report-marks'], mark: 'lumaro:home-painted' },
};
let heavyHome = null;

/** Every process below `root` (WebKit's web and network processes, bubblewrap's helpers). */
function descendants(root) {
  const children = new Map();
  for (const name of readdirSync('/proc')) {
    if (!/^\d+$/.test(name)) continue;
    try {
      const stat = readFileSync(`/proc/${name}/stat`, 'utf8');
      const parent = Number(stat.slice(stat.lastIndexOf(')') + 2).split(' ')[1]);
      if (!children.has(parent)) children.set(parent, []);
      children.get(parent).push(Number(name));
    } catch {
      // the process ended while we looked
    }
  }
  const found = [];
  const queue = [root];
  while (queue.length) {
    const pid = queue.shift();
    for (const child of children.get(pid) ?? []) {
      found.push(child);
      queue.push(child);
    }
  }
  return found;
}

function pssKb(pid) {
  try {
    const match = readFileSync(`/proc/${pid}/smaps_rollup`, 'utf8').match(/^Pss:\s+(\d+) kB/m);
    return match ? Number(match[1]) : 0;
  } catch {
    return 0;
  }
}

/** PSS summed over the app's processes, by process name. */
function memory(root) {
  const byName = {};
  let total = 0;
  for (const pid of [root, ...descendants(root)]) {
    const kb = pssKb(pid);
    let name = 'other';
    try {
      name = readFileSync(`/proc/${pid}/comm`, 'utf8').trim();
    } catch {
      // gone
    }
    byName[name] = (byName[name] ?? 0) + kb;
    total += kb;
  }
  return { total, byName };
}

async function once(binary, mode) {
  const home = mkdtempSync(join(tmpdir(), 'lumaro-bench-'));
  if (mode === 'heavy') cpSync(heavyHome, home, { recursive: true });
  const env = homeEnv(home);
  const started = performance.now();
  const child = spawn(binary, modes[mode].args, { env, stdio: ['ignore', 'pipe', 'ignore'] });
  try {
    const painted = await new Promise((resolve, reject) => {
      let text = '';
      const timer = setTimeout(() => reject(new Error(`no ${modes[mode].mark} within ${giveUpMs} ms`)), giveUpMs);
      child.stdout.on('data', (chunk) => {
        text += chunk;
        const line = text.split('\n').find((l) => l.startsWith(`mark ${modes[mode].mark} `));
        if (line) {
          clearTimeout(timer);
          // Every mark the page made on the way, for seeing where its part went.
          const marks = Object.fromEntries(
            text.split('\n').filter((l) => l.startsWith('mark ')).map((l) => [l.split(' ')[1], Number(l.split(' ')[2])]),
          );
          resolve({ wallMs: performance.now() - started, pageMs: Number(line.split(' ')[2]), marks });
        }
      });
      child.once('exit', (code) => reject(new Error(`the app ended (${code}) before painting`)));
    });
    await sleep(settleMs);
    let peak = { total: 0, byName: {} };
    for (let waited = 0; waited < sampleMs; waited += 200) {
      const now = memory(child.pid);
      if (now.total > peak.total) peak = now;
      await sleep(200);
    }
    return { ...painted, pssKb: peak.total, pssByName: peak.byName };
  } finally {
    const helpers = descendants(child.pid);
    child.kill('SIGTERM');
    await new Promise((resolve) => (child.exitCode !== null ? resolve() : child.once('exit', resolve)));
    await sleep(300);
    for (const pid of helpers) {
      try {
        process.kill(pid, 'SIGKILL');
      } catch {
        // already gone with the app
      }
    }
    rmSync(home, { recursive: true, force: true });
  }
}

const results = Object.fromEntries(binaries.map((binary) => [binary, { app: [], floor: [], heavy: [] }]));
if (heavyPlanFile) {
  const planText = readFileSync(heavyPlanFile, 'utf8');
  const person = JSON.parse(planText).profile.name.split(' ')[0];
  heavyHome = await prepareHeavyHome(binaries[0], driverPath ?? 'WebKitWebDriver', planText, person);
}
const kinds = heavyHome ? ['floor', 'app', 'heavy'] : ['floor', 'app'];
try {
  // One warm-up of each loads the libraries into the page cache; later
  // starts are cold for the process, not for the disk.
  for (const binary of binaries) for (const mode of kinds) await once(binary, mode);
  for (let i = 0; i < runs; i += 1) {
    // Interleaved, so a busy moment of the machine falls on every side.
    for (const mode of kinds) for (const binary of binaries) results[binary][mode].push(await once(binary, mode));
  }
} finally {
  if (heavyHome) rmSync(heavyHome, { recursive: true, force: true });
}

function summary(list) {
  const names = [...new Set(list.flatMap((r) => Object.keys(r.pssByName)))];
  const byName = Object.fromEntries(names.map((n) => [n, median(list.map((r) => r.pssByName[n] ?? 0))]));
  return {
    startMs: median(list.map((r) => r.wallMs)),
    startRunsMs: list.map((r) => Math.round(r.wallMs)),
    pageMs: median(list.map((r) => r.pageMs)),
    pageRunsMs: list.map((r) => Math.round(r.pageMs)),
    marks: list.map((r) => r.marks),
    pssKb: median(list.map((r) => r.pssKb)),
    pssRunsKb: list.map((r) => r.pssKb),
    pssByNameKb: byName,
  };
}
const summaries = (of) => ({
  app: summary(of.app),
  floor: summary(of.floor),
  ...(heavyHome ? { heavy: summary(of.heavy) } : {}),
});
console.log(
  JSON.stringify(
    binaries.length === 1
      ? { runs, ...summaries(results[binaries[0]]) }
      : { runs, builds: binaries.map((binary) => ({ binary, ...summaries(results[binary]) })) },
  ),
);
