// @vitest-environment node
// The same request/answer fixtures run natively (CTest) and here through the
// WebAssembly module, so both builds of the core answer alike. Each file is
// a story run in order on a fresh core with its own store; each step says in
// a line what it shows.
import { readdirSync, readFileSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { describe, expect, it } from 'vitest';
import { coreBuilt, startNodeCore, wasmPath } from './node-core';

/** `text`, when given, is attached beside the request, as the page attaches a file's text. */
type Step = { shows: string; request: unknown; response: unknown; text?: string };

// Fixtures hold local dates ("Last changed ..."); they are written for UTC.
// Node reads TZ afresh, and each step's module starts after this line.
process.env.TZ = 'UTC';

const contractDir = join(dirname(fileURLToPath(import.meta.url)), '..', '..', '..', 'core', 'api', 'contract');
const files = readdirSync(contractDir)
  .filter((name) => name.endsWith('.json'))
  .sort();

// A string request is sent as it stands: some steps test text that is not JSON.
const requestText = (request: unknown) => (typeof request === 'string' ? request : JSON.stringify(request));

describe.skipIf(!coreBuilt())('the core module answers every contract step', () => {
  it('has contract files to run', () => {
    expect(files.length).toBeGreaterThan(0);
  });

  describe.each(files)('%s', (file) => {
    it('answers each step as the fixture says', async () => {
      const steps = JSON.parse(readFileSync(join(contractDir, file), 'utf8')) as Step[];
      const started = await startNodeCore();
      if (!started.ok) throw new Error(started.error);
      const core = started.value;

      steps.forEach((step, n) => {
        const request = requestText(step.request);
        const answer: unknown = JSON.parse(step.text === undefined ? core.handle(request) : core.handle(request, step.text));
        expect(answer, `step ${n + 1}: ${step.shows}`).toEqual(step.response);
      });
    });
  });
});

if (!coreBuilt()) {
  const missing = `${wasmPath} is missing (run scripts/build-wasm.sh)`;
  describe('the core module', () => {
    // On a developer's machine the page can be worked on without the core; CI must have it.
    if (process.env.CI) it('is built', () => expect.fail(missing));
    else it.skip(`is not built: ${missing}`, () => {});
  });
}
