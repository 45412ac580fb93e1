// A small client of WebKitWebDriver for scripts that drive the real Lumaro
// window: the desktop window test and the desktop start-up benchmark.
import { spawn } from 'node:child_process';
import { createServer } from 'node:net';
import { setTimeout as sleep } from 'node:timers/promises';

/** A TCP port nobody listens on now. */
export function freePort() {
  return new Promise((done, fail) => {
    const server = createServer();
    server.on('error', fail);
    server.listen(0, '127.0.0.1', () => {
      const { port } = server.address();
      server.close(() => done(port));
    });
  });
}

/** The first truthy value of `test`, asked every `every` ms; its last error, or a sentence, after `seconds`. */
export async function waitFor(what, test, seconds = 30, every = 100) {
  const deadline = Date.now() + seconds * 1000;
  for (;;) {
    try {
      const value = await test();
      if (value) return value;
    } catch (error) {
      if (Date.now() >= deadline) throw error;
    }
    if (Date.now() >= deadline) throw new Error(`gave up waiting for ${what}`);
    await sleep(every);
  }
}

/**
 * Starts the driver on a free port with `env`. The driver leads a process
 * group of its own, with the app it starts, so `stop` ends both together
 * whatever happened to the script. `call` answers the reply's value, or
 * throws an error whose `webdriver` is the driver's error name.
 */
export async function startDriver(driverPath, env, stdio = 'ignore') {
  const port = await freePort();
  const base = `http://127.0.0.1:${port}`;
  const driver = spawn(driverPath, [`--port=${port}`], {
    env,
    detached: true,
    stdio: ['ignore', stdio, stdio],
  });
  const alive = () => {
    try {
      process.kill(-driver.pid, 0);
      return true;
    } catch {
      return false;
    }
  };
  const call = async (method, path, body) => {
    const response = await fetch(base + path, {
      method,
      headers: { 'content-type': 'application/json' },
      body: body === undefined ? undefined : JSON.stringify(body),
    });
    const reply = await response.json();
    if (!response.ok) {
      const error = new Error(`${method} ${path}: ${reply.value?.error}: ${reply.value?.message}`);
      error.webdriver = reply.value?.error;
      throw error;
    }
    return reply.value;
  };
  // Ends the driver and the app, and waits up to five seconds for them.
  const stop = async () => {
    if (alive()) process.kill(-driver.pid, 'SIGTERM');
    for (let waited = 0; alive() && waited < 50; waited += 1) await sleep(100);
  };
  return { call, alive, stop };
}
