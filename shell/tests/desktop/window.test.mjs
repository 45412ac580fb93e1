// Drives the real Lumaro window through WebKitWebDriver.
//
//   node window.test.mjs PATH/TO/lumaro [PATH/TO/WebKitWebDriver [PAGE-DIST]]
//
// Needs a display (run it under xvfb-run). HOME and the XDG folders point into
// a fresh temporary folder, so the user's own plan and Downloads are never
// touched.
import { existsSync, mkdirSync, mkdtempSync, readdirSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { createServer as createHttpServer } from 'node:http';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import { setTimeout as sleep } from 'node:timers/promises';
import { startDriver, waitFor } from './webdriver.mjs';

const binary = resolve(process.argv[2] ?? '');
const driverPath = process.argv[3] ?? 'WebKitWebDriver';
const dist = process.argv[4];
if (!process.argv[2] || !existsSync(binary)) {
  console.error('usage: node window.test.mjs PATH/TO/lumaro [PATH/TO/WebKitWebDriver [PAGE-DIST]]');
  process.exit(2);
}
// The WebAssembly modules of the embedded page, as paths of the app's origin.
const wasmModules = dist
  ? readdirSync(dist, { recursive: true }).filter((name) => name.endsWith('.wasm')).map((name) => `/${name}`)
  : [];

// --- a private home -------------------------------------------------------

const root = mkdtempSync(join(tmpdir(), 'lumaro-desktop-'));
const home = join(root, 'home');
const downloads = join(home, 'Fetched');
const config = join(root, 'config');
mkdirSync(downloads, { recursive: true });
mkdirSync(config, { recursive: true });
writeFileSync(join(config, 'user-dirs.dirs'), 'XDG_DOWNLOAD_DIR="$HOME/Fetched"\n');

const env = {
  ...process.env,
  HOME: home,
  XDG_CONFIG_HOME: config,
  XDG_DATA_HOME: join(root, 'data'),
  XDG_CACHE_HOME: join(root, 'cache'),
  WEBKIT_DISABLE_COMPOSITING_MODE: '1',
  NO_AT_BRIDGE: '1',
};

// --- WebDriver over HTTP ----------------------------------------------------

// The driver and the app it starts end together, whatever happens to this
// script; then the folder they wrote to is removed.
const { call, stop } = await startDriver(driverPath, env, 'inherit');
async function cleanUp() {
  await stop();
  rmSync(root, { recursive: true, force: true });
}
for (const signal of ['SIGINT', 'SIGTERM']) {
  process.on(signal, () => cleanUp().finally(() => process.exit(1)));
}

async function openSession() {
  const value = await call('POST', '/session', {
    capabilities: {
      alwaysMatch: {
        'webkitgtk:browserOptions': { binary, args: ['--automation'] },
      },
    },
  });
  const session = value.sessionId;
  const page = {
    id: session,
    run: (script, ...args) => call('POST', `/session/${session}/execute/sync`, { script, args }),
    // The script's promise settles the call: {ok, value} or {ok: false, error}.
    settle: (script, ...args) =>
      call('POST', `/session/${session}/execute/async`, {
        script: `const done = arguments[arguments.length - 1];
                 Promise.resolve().then(() => { ${script} })
                   .then((value) => done({ ok: true, value }),
                         (error) => done({ ok: false, error: String(error && error.message || error) }));`,
        args,
      }),
    close: () => call('DELETE', `/session/${session}`),
  };
  await waitFor('the page', () =>
    page.run(`return document.readyState === 'complete' &&
                     document.getElementById('root') !== null &&
                     document.getElementById('root').childNodes.length > 0;`));
  return page;
}

// --- checks -----------------------------------------------------------------

let passed = 0;
let failed = 0;

async function check(name, body) {
  try {
    await body();
    passed += 1;
    console.log(`ok - ${name}`);
  } catch (error) {
    failed += 1;
    console.log(`not ok - ${name}\n  ${String(error.stack || error).split('\n').join('\n  ')}`);
  }
}

function expectEqual(actual, expected, what) {
  const a = JSON.stringify(actual);
  const e = JSON.stringify(expected);
  if (a !== e) throw new Error(`${what}: expected ${e}, got ${a}`);
}

const downloadNames = () => readdirSync(downloads).sort();

const invoke = (command, args) =>
  `return window.__LUMARO_SHELL__.invoke(${JSON.stringify(command)}, ${args});`;

try {
  await waitFor('the driver', () => call('GET', '/status').then((status) => status.ready), 20);

  const page = await openSession();

  await check('the window shows the page at 1280 by 860', async () => {
    expectEqual(await page.run('return [window.innerWidth, window.innerHeight];'), [1280, 860], 'inner size');
    // "Lumaro" until the page names its screen, then "Home · Lumaro".
    const title = await page.run('return document.title;');
    expectEqual(title === 'Lumaro' || title === 'Home · Lumaro', true, `title "${title}"`);
    expectEqual(await page.run('return location.origin + location.pathname;'), 'lumaro://app/index.html', 'address');
  });

  await check('the page is served with its content types and policy', async () => {
    const headers = (path) => `return fetch(${path}).then((r) => [r.headers.get('content-type'),
                                                                    r.headers.get('content-security-policy')]);`;
    const [pageType, pagePolicy] = (await page.settle(headers("'/index.html'"))).value;
    expectEqual(pageType, 'text/html; charset=utf-8', 'page type');
    if (!/^default-src 'self'; script-src 'self'( 'sha256-[A-Za-z0-9+/=]+')* 'wasm-unsafe-eval';/.test(pagePolicy ?? '')) {
      throw new Error(`page policy: ${pagePolicy}`);
    }
    const script = await page.run(`const s = document.querySelector('script[src]'); return s && s.src;`);
    if (script) {
      expectEqual((await page.settle(headers(JSON.stringify(script)))).value, ['text/javascript', null], 'script headers');
    }
    const [routeType, routePolicy] = (await page.settle(headers("'/goal'"))).value;
    expectEqual([routeType, routePolicy === pagePolicy], ['text/html; charset=utf-8', true], 'unknown path');
  });

  await check('WebAssembly compiles under the policy', async () => {
    const result = await page.settle(`return WebAssembly.instantiate(new Uint8Array([0, 97, 115, 109, 1, 0, 0, 0]))
                                        .then(() => 'compiled');`);
    expectEqual(result, { ok: true, value: 'compiled' }, 'instantiate');
    // The page's own modules must stream, which needs their served type.
    for (const module of wasmModules) {
      const streamed = await page.settle(`return WebAssembly.compileStreaming(fetch(${JSON.stringify(module)}))
                                            .then(() => 'compiled');`);
      expectEqual(streamed, { ok: true, value: 'compiled' }, module);
    }
  });

  await check("the built page's head starts compiling the core's module, allowed by the policy", async () => {
    // Only the built page carries that script; the shell's small fixture has no module.
    if (wasmModules.length === 0) return;
    const early = await page.settle(`const early = window.__LUMARO_CORE_MODULE__;
                                     return early ? early.then((m) => m instanceof WebAssembly.Module) : 'absent';`);
    expectEqual(early, { ok: true, value: true }, 'the early compile');
  });

  await check('an inline script added to the page does not run', async () => {
    const ran = await page.run(`const s = document.createElement('script');
                                s.textContent = 'window.__lumaroInjected = true;';
                                document.body.appendChild(s);
                                return window.__lumaroInjected === true;`);
    expectEqual(ran, false, 'injected script ran');
  });

  await check('the page loads nothing from outside its own origin', async () => {
    // A server on this machine counts what reaches it; the policy must stop
    // every kind of load before a request is made.
    const requests = [];
    const outside = createHttpServer((request, response) => {
      requests.push(request.url);
      response.end('/* reached */');
    });
    await new Promise((done) => outside.listen(0, '127.0.0.1', done));
    const base = `http://127.0.0.1:${outside.address().port}`;
    try {
      const outcome = await page.settle(`
        const base = ${JSON.stringify(base)};
        const loads = [
          fetch(base + '/fetch').then(() => 'fetched', () => 'refused'),
          new Promise((done) => { const i = new Image(); i.onload = () => done('image'); i.onerror = () => done('refused'); i.src = base + '/image.png'; }),
          new Promise((done) => { const s = document.createElement('script'); s.onload = () => done('script'); s.onerror = () => done('refused'); s.src = base + '/script.js'; document.head.appendChild(s); }),
          new Promise((done) => { const l = document.createElement('link'); l.rel = 'stylesheet'; l.onload = () => done('style'); l.onerror = () => done('refused'); l.href = base + '/style.css'; document.head.appendChild(l); }),
        ];
        return Promise.all(loads);`);
      expectEqual(outcome, { ok: true, value: ['refused', 'refused', 'refused', 'refused'] }, 'outside loads');
      await sleep(500);
      expectEqual(requests, [], 'requests that reached the outside server');
    } finally {
      await new Promise((done) => outside.close(done));
    }
  });

  await check('the bridge is there and cannot be replaced', async () => {
    const shape = await page.run(`const shell = window.__LUMARO_SHELL__;
                                  window.__LUMARO_SHELL__ = null;
                                  return [typeof shell.invoke, Object.isFrozen(shell), window.__LUMARO_SHELL__ === shell];`);
    expectEqual(shape, ['function', true, true], 'bridge');
  });

  await check('save_to_downloads writes the last name component into Downloads', async () => {
    const first = await page.settle(invoke('save_to_downloads', `{ filename: '../notes.txt', contents: 'hi' }`));
    expectEqual(first, { ok: true, value: join(downloads, 'notes.txt') }, 'first save');
    expectEqual(readFileSync(join(downloads, 'notes.txt'), 'utf8'), 'hi', 'written text');
    const second = await page.settle(invoke('save_to_downloads', `{ filename: 'notes.txt', contents: 'hé 🌱' }`));
    expectEqual(second, { ok: true, value: join(downloads, 'notes (1).txt') }, 'second save');
    expectEqual(readFileSync(join(downloads, 'notes (1).txt'), 'utf8'), 'hé 🌱', 'second text');
  });

  await check('refused calls reject with a sentence and write nothing', async () => {
    const before = downloadNames();
    const calls = [
      ['open_file', `{ filename: 'x.txt', contents: 'x' }`, 'There is no command named "open_file".'],
      ['save_to_downloads', `{ filename: 'x.txt' }`, 'The argument contents is missing.'],
      ['save_to_downloads', `{ filename: 'x.txt', contents: 42 }`, 'The argument contents must be text.'],
      ['save_to_downloads', `undefined`, 'The command save_to_downloads needs the arguments filename and contents.'],
      ['save_to_downloads', `{ filename: '..', contents: 'x' }`, 'The file name is not valid'],
      ['save_to_downloads', `{ filename: 'x.txt', contents: 10n }`, null],  // JSON cannot carry it
    ];
    for (const [command, args, sentence] of calls) {
      const result = await page.settle(invoke(command, args));
      if (result.ok) throw new Error(`${command} ${args} resolved with ${result.value}`);
      if (sentence !== null) expectEqual(result.error, sentence, `${command} ${args}`);
    }
    expectEqual(downloadNames(), before, 'files in Downloads');
  });

  await check('every page whose script is loaded apart is drawn under the policy', async () => {
    const routes = ['plans', 'scorecard.healthy', 'goal.none', 'newGoal.healthy', 'medos', 'notes', 'motivation', 'review',
      'approvals', 'trends', 'map', 'community', 'kinfold', 'download', 'settings', 'start'];
    for (const route of routes) {
      await page.run(`location.hash = ${JSON.stringify(`#${route}`)};`);
      const drawn = await waitFor(`the page of #${route}`, () =>
        page.run(`const area = document.querySelector('main#main .page-area__page');
                  if (!area || location.hash !== ${JSON.stringify(`#${route}`)} || area.querySelector('[data-testid=page-pending]')) return null;
                  return area.textContent.trim() ? area.textContent : null;`));
      if (drawn.includes('This page could not be loaded')) throw new Error(`#${route}: the page's script was not loaded`);
    }
    await page.run(`location.hash = '#home';`);
  });

  await check('Export everything in Settings puts the plan file in Downloads', async () => {
    await page.run(`location.hash = '#settings';`);
    const button = () => `return [...document.querySelectorAll('button')].find((b) => b.textContent === 'Export everything (JSON)') || null;`;
    await waitFor('the export button', () => page.run(button()));
    await page.run(`${button().replace('return ', 'const b = ')}; b.click();`);
    const saved = join(downloads, 'lumaro-plan.json');
    await waitFor('lumaro-plan.json in Downloads', () => existsSync(saved));
    const plan = JSON.parse(readFileSync(saved, 'utf8'));
    expectEqual(plan.schema, 1, 'the saved plan');
    const said = await waitFor('the saved line', () =>
      page.run(`const r = document.querySelector('.data-result'); return r && r.textContent.includes('Saved') ? r.textContent : null;`));
    expectEqual(said, 'Saved lumaro-plan.json. It is in your Downloads folder.', 'what the page says');
  });

  await check('Settings names the folder where the app keeps the plan', async () => {
    await page.run(`location.hash = '#settings';`);
    const folder = await waitFor('the folder line', () =>
      page.run(`const f = document.querySelector('.settings-folder'); return f ? f.textContent : null;`));
    expectEqual(folder, join(root, 'data', 'lumaro'), 'the folder shown');
  });

  await check('the theme chosen in Settings is drawn at once', async () => {
    await page.run(`location.hash = '#settings';`);
    const press = (label) =>
      `const b = [...document.querySelectorAll('[aria-label="Theme"] button')].find((x) => x.textContent === ${JSON.stringify(label)});
       if (!b) return null; b.click(); return true;`;
    const drawn = `return [document.documentElement.getAttribute('data-theme'), getComputedStyle(document.body).backgroundColor];`;
    await waitFor('the theme choice', () => page.run(press('Light')));
    const [, light] = await waitFor('the light theme', async () => {
      const now = await page.run(drawn);
      return now[0] === 'light' ? now : null;
    });
    await page.run(press('Dark'));
    const [, dark] = await waitFor('the dark theme', async () => {
      const now = await page.run(drawn);
      return now[0] === 'dark' ? now : null;
    });
    if (light === dark) throw new Error(`the page looks the same in both themes (${light})`);
    const pressed = await page.run(
      `return [...document.querySelectorAll('[aria-label="Theme"] button[aria-pressed="true"]')].map((b) => b.textContent);`,
    );
    expectEqual(pressed, ['Dark'], 'the pressed choice');
    await page.run(press('Match my device'));
  });

  await check('the view refuses other addresses and new windows', async () => {
    // A refused navigation never loads, so the driver gives up after its
    // page-load timeout; the address afterwards is what counts.
    await call('POST', `/session/${page.id}/timeouts`, { pageLoad: 3000 });
    try {
      await call('POST', `/session/${page.id}/url`, { url: 'http://example.invalid/' });
    } catch (error) {
      if (error.webdriver !== 'timeout') throw error;
    }
    const opened = await page.run(`return window.open('lumaro://app/index.html') === null;`);
    expectEqual(opened, true, 'window.open refused');
    // The refused navigations leave the page in place and alive.
    const where = await page.run(`return [location.origin, document.getElementById('root').childNodes.length > 0];`);
    expectEqual(where, ['lumaro://app', true], 'location');
    expectEqual(await call('GET', `/session/${page.id}/window/handles`).then((h) => h.length), 1, 'windows');
  });

  await check('the window cannot be made smaller than 380 by 600', async () => {
    await call('POST', `/session/${page.id}/window/rect`, { width: 200, height: 200 });
    const [width, height] = await waitFor('the resize', async () => {
      const size = await page.run('return [window.innerWidth, window.innerHeight];');
      return size[0] < 1280 ? size : null;
    });
    expectEqual([width, height], [380, 600], 'smallest inner size');
  });

  await page.run(`localStorage.setItem('lumaro.shell-test', 'kept');`);
  await page.close();

  await check('local storage survives a restart', async () => {
    const again = await openSession();
    try {
      expectEqual(await again.run(`return localStorage.getItem('lumaro.shell-test');`), 'kept', 'stored value');
    } finally {
      await again.close();
    }
  });
} catch (error) {
  failed += 1;
  console.log(`not ok - the window could not be driven\n  ${error.stack || error}`);
} finally {
  await cleanUp();
}

console.log(`${passed} passed, ${failed} failed`);
process.exit(failed === 0 ? 0 : 1);
