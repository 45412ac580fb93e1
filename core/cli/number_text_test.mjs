// Native numbers against JavaScript's own: 200,000 doubles go through
// `lumaro-plan migrate` in an unknown field of a plan, which the core reads
// and writes back; each must come out as String(value) gives it.
// Usage: node number_text_test.mjs PATH/TO/lumaro-plan
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { mismatches, numberCases, planWithNumbers, writtenNumbers } from '../plan/testdata/number_cases.mjs';

const here = dirname(fileURLToPath(import.meta.url));
const cases = numberCases();
const dir = mkdtempSync(join(tmpdir(), 'lumaro-numbers-'));
try {
  const file = join(dir, 'plan.json');
  writeFileSync(file, planWithNumbers(readFileSync(join(here, 'testdata', 'plan.json'), 'utf8'), cases));
  const out = execFileSync(process.argv[2], ['migrate', file], { encoding: 'utf8', maxBuffer: 64 << 20 });
  const wrong = mismatches(cases, writtenNumbers(out));
  if (wrong.length > 0) {
    console.error(`Numbers written unlike JavaScript:\n${wrong.join('\n')}`);
    process.exit(1);
  }
  console.log(`${cases.length} numbers written as JavaScript writes them`);
} finally {
  rmSync(dir, { recursive: true, force: true });
}
