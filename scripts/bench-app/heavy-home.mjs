// A home folder whose Lumaro has the heavy plan stored, for timing the
// desktop app's start with years of data. The app is started once under
// WebKitWebDriver with HOME and the XDG folders inside the folder; the page
// stores the plan's text under the page's own key, and the app is closed
// again. Each timed start then runs on a copy of the folder, so every start
// finds the plan in WebKit's local storage as a person's second start would.
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import { startDriver, waitFor } from '../../shell/tests/desktop/webdriver.mjs';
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

/**
 * Makes the folder and returns its path. `person` is the first name Home
 * greets on the heavy plan: the plan is read back by the page before the app
 * closes, so a plan too large for storage fails here rather than timing the
 * example plan.
 */
export async function prepareHeavyHome(binary, driverPath, planText, person) {
  const home = mkdtempSync(join(tmpdir(), 'lumaro-bench-heavy-'));
  const env = { ...homeEnv(home), WEBKIT_DISABLE_COMPOSITING_MODE: '1', NO_AT_BRIDGE: '1' };
  const { call, alive, stop } = await startDriver(driverPath, env);
  try {
    await waitFor('the driver', () => call('GET', '/status').then((status) => status.ready), 30);
    const { sessionId } = await call('POST', '/session', {
      capabilities: { alwaysMatch: { 'webkitgtk:browserOptions': { binary: resolve(binary), args: ['--automation'] } } },
    });
    const run = (script, ...args) => call('POST', `/session/${sessionId}/execute/sync`, { script, args });
    const greeting = () => run(`const h = document.querySelector('main h1'); return h ? h.textContent : '';`);
    await waitFor('the first start', async () => (await greeting()) !== '', 60, 200);
    const stored = await run(
      `localStorage.setItem('lumaro.plan.v1', arguments[0]); return localStorage.getItem('lumaro.plan.v1').length;`,
      planText,
    );
    if (stored !== planText.length) throw new Error(`storage kept ${stored} of the plan's ${planText.length} characters`);
    await run('location.reload(); return true;');
    await waitFor('Home on the heavy plan', async () => (await greeting()) === `Hello, ${person}`, 60, 200);
    await call('DELETE', `/session/${sessionId}`);
    for (let waited = 0; alive() && waited < 50; waited += 1) await sleep(100);
    return home;
  } catch (error) {
    rmSync(home, { recursive: true, force: true });
    throw error;
  } finally {
    await stop();
  }
}
