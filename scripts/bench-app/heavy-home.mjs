// A home folder whose Lumaro has the heavy plan stored, for timing the
// desktop app's start with years of data. The app is started once under
// WebKitWebDriver with HOME and the XDG folders inside the folder; the page
// stores the plan's text under the page's own key, and the app is closed
// again. Each timed start then runs on a copy of the folder, so every start
// finds the plan in WebKit's local storage as a person's second start would.
import { spawn } from 'node:child_process';
import { mkdtempSync, rmSync } from 'node:fs';
import { createServer } from 'node:net';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import { sleep } from './stats.mjs';

/** The environment of an app whose HOME is `home`, with the XDG folders inside it. */
export function homeEnv(home) {
  return {
    ...process.env,
    HOME: home,
    XDG_DATA_HOME: join(home, 'data'),
    XDG_CACHE_HOME: join(home, 'cache'),
    XDG_CONFIG_HOME: join(home, 'config'),
  };
}

function freePort() {
  return new Promise((done, fail) => {
    const server = createServer();
    server.on('error', fail);
    server.listen(0, '127.0.0.1', () => {
      const { port } = server.address();
      server.close(() => done(port));
    });
  });
}

async function waitFor(what, test, seconds = 60) {
  const deadline = Date.now() + seconds * 1000;
  for (;;) {
    try {
      const value = await test();
      if (value) return value;
    } catch (error) {
      if (Date.now() >= deadline) throw error;
    }
    if (Date.now() >= deadline) throw new Error(`gave up waiting for ${what}`);
    await sleep(200);
  }
}

/**
 * Makes the folder and returns its path. `person` is the first name Home
 * greets on the heavy plan: the plan is read back by the page before the app
 * closes, so a plan too large for storage fails here rather than timing the
 * example plan.
 */
export async function prepareHeavyHome(binary, driverPath, planText, person) {
  const home = mkdtempSync(join(tmpdir(), 'lumaro-bench-heavy-'));
  const env = { ...homeEnv(home), WEBKIT_DISABLE_COMPOSITING_MODE: '1', NO_AT_BRIDGE: '1' };
  const port = await freePort();
  const base = `http://127.0.0.1:${port}`;
  // The driver leads a process group with the app it starts, so both end together.
  const driver = spawn(driverPath, [`--port=${port}`], { env, detached: true, stdio: 'ignore' });
  const call = async (method, path, body) => {
    const response = await fetch(base + path, {
      method,
      headers: { 'content-type': 'application/json' },
      body: body === undefined ? undefined : JSON.stringify(body),
    });
    const reply = await response.json();
    if (!response.ok) throw new Error(`${method} ${path}: ${reply.value?.error}: ${reply.value?.message}`);
    return reply.value;
  };
  const groupAlive = () => {
    try {
      process.kill(-driver.pid, 0);
      return true;
    } catch {
      return false;
    }
  };
  try {
    await waitFor('the driver', () => call('GET', '/status').then((status) => status.ready), 30);
    const { sessionId } = await call('POST', '/session', {
      capabilities: { alwaysMatch: { 'webkitgtk:browserOptions': { binary: resolve(binary), args: ['--automation'] } } },
    });
    const run = (script, ...args) => call('POST', `/session/${sessionId}/execute/sync`, { script, args });
    const greeting = () => run(`const h = document.querySelector('main h1'); return h ? h.textContent : '';`);
    await waitFor('the first start', async () => (await greeting()) !== '');
    const stored = await run(
      `localStorage.setItem('lumaro.plan.v1', arguments[0]); return localStorage.getItem('lumaro.plan.v1').length;`,
      planText,
    );
    if (stored !== planText.length) throw new Error(`storage kept ${stored} of the plan's ${planText.length} characters`);
    await run('location.reload(); return true;');
    await waitFor('Home on the heavy plan', async () => (await greeting()) === `Hello, ${person}`);
    await call('DELETE', `/session/${sessionId}`);
    for (let waited = 0; groupAlive() && waited < 50; waited += 1) await sleep(100);
    return home;
  } catch (error) {
    rmSync(home, { recursive: true, force: true });
    throw error;
  } finally {
    if (groupAlive()) process.kill(-driver.pid, 'SIGTERM');
  }
}
