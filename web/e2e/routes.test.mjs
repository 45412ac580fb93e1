// Routes in Chromium: navigating moves the hash, Back returns, the window
// title and the announcement follow, and a double click opens one page only.
import assert from 'node:assert/strict';
import { mkdtemp, rm } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { build } from 'vite';
import { openHome } from './home-plan.mjs';
import { serve } from './static-server.mjs';

const pageRoot = fileURLToPath(new URL('./routes-page/', import.meta.url));

/** Builds the bare routes page and serves it as the shell would. */
async function withRoutesPage(context, use) {
  const outDir = await mkdtemp(join(tmpdir(), 'lumaro-routes-'));
  await build({
    root: pageRoot,
    base: './',
    configFile: false,
    logLevel: 'warn',
    oxc: { jsx: { runtime: 'automatic', importSource: 'preact' } },
    build: { outDir, emptyOutDir: true },
  });
  const server = await serve(outDir);
  try {
    const page = await context.newPage();
    const problems = [];
    page.on('pageerror', (error) => problems.push(error.message));
    await page.goto(server.url);
    await use(page);
    assert.deepEqual(problems, []);
  } finally {
    await server.close();
    await rm(outDir, { recursive: true, force: true });
  }
}

async function shown(page, title) {
  await page.getByRole('heading', { level: 1, name: title }).waitFor();
  // The title and the announcement follow the page once it is painted (they are set after the frame):
  // read them once the title has had that moment.
  await page.waitForFunction((name) => document.title.startsWith(`${name} ·`), title, { timeout: 5000 }).catch(() => {});
  return {
    hash: await page.evaluate(() => location.hash),
    title: await page.title(),
    said: await page.getByTestId('page-announcer').textContent(),
  };
}

export const tests = [
  {
    name: 'navigating moves the hash, Back returns, and the title and announcement follow',
    async run({ context }) {
      await withRoutesPage(context, async (page) => {
        // The first entry is named too, so Back can return to it.
        assert.deepEqual(await shown(page, 'Home'), { hash: '#home', title: 'Home · Lumaro', said: '' });

        await page.getByRole('button', { name: 'Next' }).click();
        assert.deepEqual(await shown(page, 'Me Dos'), { hash: '#medos', title: 'Me Dos · Lumaro', said: 'Me Dos' });

        await page.getByRole('button', { name: 'Next' }).click();
        assert.deepEqual(await shown(page, 'Run a 5K'), {
          hash: '#goal.g1',
          title: 'Run a 5K · Lumaro',
          said: 'Run a 5K',
        });

        await page.goBack();
        assert.deepEqual(await shown(page, 'Me Dos'), { hash: '#medos', title: 'Me Dos · Lumaro', said: 'Me Dos' });
        await page.goForward();
        assert.equal((await shown(page, 'Run a 5K')).hash, '#goal.g1');
        await page.goBack();
        await page.goBack();
        assert.deepEqual(await shown(page, 'Home'), { hash: '#home', title: 'Home · Lumaro', said: 'Home' });
      });
    },
  },
  {
    name: 'a double click opens the next page but does not press what lies under it there',
    async run({ context }) {
      await withRoutesPage(context, async (page) => {
        await page.getByRole('button', { name: 'Next' }).dblclick();
        assert.equal((await shown(page, 'Me Dos')).hash, '#medos');
        // A single click on the same spot works as usual.
        await page.getByRole('button', { name: 'Next' }).click();
        assert.equal((await shown(page, 'Run a 5K')).hash, '#goal.g1');
      });
    },
  },
  {
    name: 'Back from the pages after the first returns to Home and closes the check-in dialog',
    async run({ context, url }) {
      // Opened without a hash, as the desktop window and a bookmark open it.
      const page = await openHome(context, url);
      const rail = page.getByRole('navigation', { name: 'Main' });
      await rail.getByRole('button', { name: 'Reports' }).click();
      await page.getByRole('heading', { level: 1, name: 'Reports' }).waitFor();
      await rail.getByRole('button', { name: 'Me Dos' }).click();
      await page.getByRole('heading', { level: 1, name: 'Me Dos' }).waitFor();

      await page.goBack();
      await page.getByRole('heading', { level: 1, name: 'Reports' }).waitFor();
      await page.getByRole('complementary', { name: 'Main' }).getByRole('button', { name: 'Check in' }).click();
      const dialog = page.getByRole('dialog', { name: 'Check in' });
      await dialog.waitFor();
      await page.goBack();
      await page.getByRole('heading', { level: 1, name: 'Hello, Sam' }).waitFor();
      await dialog.waitFor({ state: 'detached' });
      assert.equal(await page.evaluate(() => location.hash), '#home');
      assert.deepEqual(page.problems, []);
    },
  },
];
