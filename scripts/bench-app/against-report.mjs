// Prints two builds' desktop start and memory side by side, from the record
// desktop.mjs writes when given two executables run in turn.
//
//   node against-report.mjs <desktop.json> <name of the first> <name of the second>
import { readFileSync } from 'node:fs';
import { median } from './stats.mjs';

const [file, ...names] = process.argv.slice(2);
const { runs, builds } = JSON.parse(readFileSync(file, 'utf8'));
const ms = (v) => Math.round(v).toLocaleString('en');
const mib = (kb) => (kb / 1024).toFixed(1);
const spread = (list) => `${ms(median(list))} / ${ms(Math.min(...list))} / ${ms(Math.max(...list))}`;

console.log(`### ${names.join(' against ')}: ${runs} runs of each kind, in turn\n`);
console.log(`| figure | ${names.map((n) => `${n}: median / fastest / slowest`).join(' | ')} |`);
console.log(`|---|${names.map(() => '---:').join('|')}|`);
const row = (label, pick) => console.log(`| ${label} | ${builds.map((b) => pick(b) ?? '').join(' | ')} |`);
row("the page's part, the example plan (ms)", (b) => spread(b.app.pageRunsMs));
row("the page's part, the heavy plan stored (ms)", (b) => b.heavy && spread(b.heavy.pageRunsMs));
row("the page's part, the empty page (floor, ms)", (b) => spread(b.floor.pageRunsMs));
row('process start to painted Home, the example plan (ms)', (b) => spread(b.app.startRunsMs));
row('memory at idle, the example plan (MiB)', (b) => `${mib(b.app.pssKb)} (${(b.app.pssKb / b.floor.pssKb).toFixed(2)}× the floor)`);
row('memory at idle, the empty page (floor, MiB)', (b) => mib(b.floor.pssKb));
row('memory at idle, the heavy plan (MiB)', (b) => b.heavy && mib(b.heavy.pssKb));
for (const name of Object.keys(builds[0].app.pssByNameKb)) {
  row(`of which ${name}, the example plan / the floor (MiB)`, (b) => `${mib(b.app.pssByNameKb[name] ?? 0)} / ${mib(b.floor.pssByNameKb[name] ?? 0)}`);
}

// Where the page's part goes: the median of each mark the page made (ms from navigation start).
for (const kind of ['app', 'heavy']) {
  if (!builds[0][kind]) continue;
  const marks = [...new Set(builds.flatMap((b) => b[kind].marks.flatMap((m) => Object.keys(m))))];
  marks.sort((a, b) => median(builds[0][kind].marks.map((m) => m[a] ?? 0)) - median(builds[0][kind].marks.map((m) => m[b] ?? 0)));
  console.log(`\nMarks, ${kind === 'app' ? 'the example plan' : 'the heavy plan'} (median ms from navigation start):\n`);
  console.log(`| mark | ${names.join(' | ')} |`);
  console.log(`|---|${names.map(() => '---:').join('|')}|`);
  for (const mark of marks) {
    row(mark, (b) => {
      const seen = b[kind].marks.map((m) => m[mark]).filter((v) => v !== undefined);
      return seen.length ? ms(median(seen)) : '';
    });
  }
}
