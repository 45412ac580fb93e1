// The start-up benchmark's measuring mode, in the real window: with
// --report-marks --empty-page the shell serves its empty page and prints that
// page's paint mark on standard output.
//
//   node marks.test.mjs PATH/TO/lumaro
//
// Needs a display (run it under xvfb-run). HOME and the XDG folders point into
// a fresh temporary folder.
import { spawn } from 'node:child_process';
import { existsSync, mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';

const binary = resolve(process.argv[2] ?? '');
if (!process.argv[2] || !existsSync(binary)) {
  console.error('usage: node marks.test.mjs PATH/TO/lumaro');
  process.exit(2);
}

const home = mkdtempSync(join(tmpdir(), 'lumaro-marks-'));
const env = {
  ...process.env,
  HOME: home,
  XDG_DATA_HOME: join(home, 'data'),
  XDG_CACHE_HOME: join(home, 'cache'),
  XDG_CONFIG_HOME: join(home, 'config'),
};

const child = spawn(binary, ['--report-marks', '--empty-page'], { env, stdio: ['ignore', 'pipe', 'ignore'] });
let output = '';
let failed = false;
try {
  await new Promise((done, fail) => {
    const timer = setTimeout(() => fail(new Error(`no mark within 60 s; output: ${JSON.stringify(output)}`)), 60000);
    child.stdout.on('data', (chunk) => {
      output += chunk;
      if (/\n/.test(output)) {
        clearTimeout(timer);
        done();
      }
    });
    child.once('exit', (code) => fail(new Error(`the shell ended (${code}) before its mark`)));
  });
  const line = output.split('\n')[0];
  if (!/^mark lumaro:empty-painted \d+(\.\d+)?$/.test(line)) throw new Error(`unexpected line ${JSON.stringify(line)}`);
  console.log('ok - the empty page paints and its mark is printed');
} catch (error) {
  failed = true;
  console.log(`not ok - the empty page paints and its mark is printed\n  ${error.message}`);
} finally {
  child.kill('SIGTERM');
  rmSync(home, { recursive: true, force: true });
}
console.log(failed ? '0 passed, 1 failed' : '1 passed, 0 failed');
process.exit(failed ? 1 : 0);
