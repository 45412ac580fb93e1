// @vitest-environment node
// The WebAssembly core writes numbers as JavaScript does: 200,000 doubles go
// in an unknown field of a plan through `migratePlan`, which reads them and
// writes them back with the core's own number writer. The native build runs
// the same cases through lumaro-plan (core/cli/number_text_test.mjs).
import { readFileSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { describe, expect, it } from 'vitest';
import { mismatches, numberCases, planWithNumbers, writtenNumbers } from '../../../core/plan/testdata/number_cases.mjs';
import { coreBuilt, startNodeCore } from './node-core';

const planPath = join(dirname(fileURLToPath(import.meta.url)), '..', '..', '..', 'core', 'cli', 'testdata', 'plan.json');

describe.skipIf(!coreBuilt())('numbers written by the WebAssembly core', () => {
  it('are the texts String(value) gives, for 200,000 doubles', async () => {
    const started = await startNodeCore();
    if (!started.ok) throw new Error(started.error);
    const cases = numberCases();
    const plan = planWithNumbers(readFileSync(planPath, 'utf8'), cases);
    const answer = started.value.handle(`{"command":"migratePlan","args":{"plan":${plan}}}`);
    expect(answer.startsWith('{"ok":true'), answer.slice(0, 200)).toBe(true);
    expect(mismatches(cases, writtenNumbers(answer))).toEqual([]);
  }, 60_000);
});
