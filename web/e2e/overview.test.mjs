// The built page in Chromium: it loads under the shell's policy, the core
// answers, and Home shows the stored plan's scores.
import assert from 'node:assert/strict';
import { readdir, readFile } from 'node:fs/promises';
import { join } from 'node:path';
import { inlineScripts } from './static-server.mjs';

const scorecardNames = ['Healthy Me', 'Me and People', 'Money and Me', 'A Better Me'];
const bundledPlan = await readFile(new URL('../src/app/fixture-plan.json', import.meta.url), 'utf8');
const seed = '<script id="lumaro-seed" type="application/json">null</script>';

/** Opens the page and waits until it has either scores or a failure to show. */
async function open(context, url, { today } = {}) {
  const page = await context.newPage();
  const problems = [];
  page.on('pageerror', (error) => problems.push(error.message));
  page.on('console', (message) => message.type() === 'error' && problems.push(message.text()));
  // The overview is of a plan of the user's: the bundled one, kept in local storage.
  await page.addInitScript((text) => localStorage.getItem('lumaro.plan.v1') ?? localStorage.setItem('lumaro.plan.v1', text), bundledPlan);
  if (today) await page.addInitScript((day) => (window.__LUMARO__ = { today: day }), today);
  await page.goto(url);
  await page.locator('[data-testid=plan-score], [role=alert]').first().waitFor();
  const alert = page.locator('[role=alert]');
  if (await alert.count()) assert.fail(`the page says: ${await alert.textContent()}`);
  return { page, problems };
}

async function scorecards(page) {
  return page.locator('.home-tiles [data-scorecard]').evaluateAll((tiles) =>
    tiles.map((tile) => ({
      name: tile.querySelector('.home-tile__name')?.textContent,
      score: tile.querySelector('[data-testid=scorecard-score]')?.textContent,
    })),
  );
}

export const tests = [
  {
    name: "the built page keeps the seed slot and no inline script but the one that compiles the core's module",
    async run({ dist }) {
      const html = await readFile(join(dist, 'index.html'), 'utf8');
      assert.ok(html.includes(seed), 'the seed element is served exactly as written');
      const [compiler, ...rest] = inlineScripts(html);
      assert.match(html, /<head>\s*<script id="lumaro-compile-core">/, 'the module is compiled from the first script');
      assert.match(compiler, /^window\.__LUMARO_CORE_MODULE__ = .*WebAssembly\.compileStreaming\(fetch\("\.\/assets\/lumaro-core-[\w-]+\.wasm"/);
      assert.deepEqual(rest, ['null']);
      assert.match(html, /<title>Lumaro<\/title>/);
      assert.match(html, /<link rel="manifest" href="\.\/manifest\.webmanifest"/);
      // Only the latin font files are bundled, so the embedded page stays small.
      const fonts = (await readdir(join(dist, 'assets'))).filter((name) => name.endsWith('.woff2'));
      assert.deepEqual(
        fonts.map((name) => name.replace(/-[\w-]{8}\.woff2$/, '')).sort(),
        ['bricolage-grotesque-latin-wdth-normal', 'figtree-latin-wght-normal'],
      );
    },
  },
  {
    name: 'the manifest names icons that exist at their stated sizes',
    async run({ dist }) {
      const manifest = JSON.parse(await readFile(join(dist, 'manifest.webmanifest'), 'utf8'));
      assert.equal(manifest.name, 'Lumaro');
      assert.equal(manifest.start_url, './');
      for (const icon of manifest.icons) {
        const png = await readFile(join(dist, icon.src));
        // A PNG's width and height stand at bytes 16 and 20 of its header.
        assert.equal(`${png.readUInt32BE(16)}x${png.readUInt32BE(20)}`, icon.sizes, icon.src);
      }
      const html = await readFile(join(dist, 'index.html'), 'utf8');
      for (const [, href] of html.matchAll(/<link rel="(?:icon|apple-touch-icon)"[^>]*href="\.\/([^"]+)"/g)) {
        await readFile(join(dist, href));
      }
    },
  },
  {
    name: 'the page loads under the shell policy and the core scores the plan',
    async run({ context, url }) {
      const { page, problems } = await open(context, url);
      assert.equal(await page.title(), 'Home · Lumaro');
      assert.equal(await page.getByRole('heading', { level: 1 }).textContent(), 'Hello, Sam Rivera');
      assert.equal(await page.getByRole('main').count(), 1);
      assert.equal(await page.locator('#lumaro-seed').textContent(), 'null');

      assert.match(await page.getByTestId('plan-score').textContent(), /^\d{1,3}%$/);
      const cards = await scorecards(page);
      assert.deepEqual(cards.map((c) => c.name), scorecardNames);
      for (const card of cards) assert.match(card.score, /^\d{1,3}%$|^No score yet$/, card.name);

      const fontsLoaded = await page.evaluate(() =>
        Promise.all(
          ['Bricolage Grotesque Variable', 'Figtree Variable'].map(async (family) => {
            const faces = await document.fonts.load(`16px "${family}"`);
            return faces.filter((face) => face.status === 'loaded').length;
          }),
        ),
      );
      assert.deepEqual(fontsLoaded, [1, 1], 'one latin face of each family is served and loads');
      assert.deepEqual(problems, []);
    },
  },
  {
    name: 'the start-up day reaches the core',
    async run({ context, url }) {
      // Before the first check-in of the bundled plan nothing can be scored yet.
      const { page } = await open(context, url, { today: '2026-10-01' });
      assert.equal(await page.getByTestId('plan-score').textContent(), 'No score yet');
      assert.deepEqual(
        (await scorecards(page)).map((c) => c.score),
        scorecardNames.map(() => 'No score yet'),
      );
    },
  },
];
