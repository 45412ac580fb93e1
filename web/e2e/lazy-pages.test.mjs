// Pages whose script is loaded when they are first shown: what the built page
// holds before any of them is asked for, a script that cannot be loaded, and
// moving on before a page's script is in.
import assert from 'node:assert/strict';
import { readFile } from 'node:fs/promises';
import { join } from 'node:path';
import { openHome } from './home-plan.mjs';

/** The page's scripts and style sheets that the built index.html asks for before anything runs. */
async function startUpFiles(dist) {
  const html = await readFile(join(dist, 'index.html'), 'utf8');
  return [...html.matchAll(/(?:src|href)="\.\/(assets\/[^"]+\.(?:js|css))"/g)].map((m) => m[1]);
}

export const tests = [
  {
    name: 'lazy pages: start-up asks for no page but Home, and the other pages come in when the page is idle',
    async run({ context, url, dist }) {
      for (const file of await startUpFiles(dist)) {
        assert.doesNotMatch(file, /(Reports|Settings|Goal|Scorecard|Start)Page-/, `${file} is asked for at start-up`);
      }
      const page = await openHome(context, url);
      await page.getByRole('heading', { level: 1, name: 'Hello, Sam' }).waitFor();
      // Once idle, the others load one after another; Reports among them.
      await page.waitForFunction(() => performance.getEntriesByType('resource').some((e) => /ReportsPage-[^/]+\.js$/.test(e.name)), null, {
        timeout: 20_000,
      });
      const early = await page.evaluate(() => {
        const painted = performance.getEntriesByName('lumaro:home-painted')[0]?.startTime ?? Infinity;
        return performance
          .getEntriesByType('resource')
          .filter((e) => /Page-[^/]+\.js$/.test(e.name) && e.startTime < painted)
          .map((e) => e.name.split('/').pop());
      });
      assert.deepEqual(early, [], 'pages other than Home were loaded before Home was painted');
      const rail = page.getByRole('navigation', { name: 'Main' });
      await rail.getByRole('button', { name: 'Reports' }).click();
      // Loaded already: drawn in the same frame as the route's change.
      assert.equal(await page.locator('[data-testid=page-pending]').count(), 0);
      await page.getByRole('heading', { level: 1, name: 'Reports' }).waitFor();
      assert.deepEqual(page.problems, []);
    },
  },
  {
    name: 'lazy pages: a page whose script cannot be loaded says so, and Try again draws it',
    async run({ context, url }) {
      let refuse = true;
      await context.route(/ReportsPage-[^/]+\.js$/, (route) => (refuse ? route.abort('connectionfailed') : route.continue()));
      const page = await openHome(context, url);
      page.on('console', () => {}); // the failed load is logged; the page says it in words
      await page.getByRole('navigation', { name: 'Main' }).getByRole('button', { name: 'Reports' }).click();
      const notice = page.getByRole('alert').filter({ has: page.getByRole('heading', { name: 'This page could not be loaded' }) });
      await notice.waitFor();
      assert.match(await notice.textContent(), /Your plan is still here\./);
      // The frame is still there to go elsewhere.
      assert.equal(await page.getByRole('navigation', { name: 'Main' }).getByRole('button', { name: 'Home' }).isVisible(), true);

      refuse = false;
      await notice.getByRole('button', { name: 'Try again' }).focus();
      await page.keyboard.press('Enter');
      await page.getByRole('heading', { level: 1, name: 'Reports' }).waitFor();
      assert.equal(await notice.count(), 0);
      // The focus waited in the page area, not lost to the document.
      assert.equal(await page.evaluate(() => document.activeElement?.id), 'main');
      assert.deepEqual(page.problems, []);
    },
  },
  {
    name: 'lazy pages: moving on before a page is in shows the last page asked for, under its title',
    async run({ context, url }) {
      // Slow scripts: every page's script arrives after the next press.
      await context.route(/Page-[^/]+\.js$/, async (route) => {
        await new Promise((resolve) => setTimeout(resolve, 300));
        await route.continue();
      });
      const page = await openHome(context, url);
      const rail = page.getByRole('navigation', { name: 'Main' });
      for (const name of ['Reports', 'Me Dos', 'Motivation', 'Settings']) await rail.getByRole('button', { name }).click();
      await page.getByRole('heading', { level: 1, name: 'Settings' }).waitFor();
      // The earlier pages' scripts came in after it, and drew nothing.
      await page.waitForTimeout(600);
      assert.deepEqual(await page.getByRole('heading', { level: 1 }).allTextContents(), ['Settings']);
      assert.equal(await page.evaluate(() => location.hash), '#settings');
      assert.equal(await page.title(), 'Settings · Lumaro');
      assert.equal(await page.locator('[data-testid=page-pending]').count(), 0);
      assert.deepEqual(page.problems, []);
    },
  },
];
