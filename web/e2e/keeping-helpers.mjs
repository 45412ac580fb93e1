// Shared by the tests of keeping the plan: plans made from the bundled one,
// opening the page with start-up options, and reading local storage.
import assert from 'node:assert/strict';
import { readFile } from 'node:fs/promises';
import { policyFor } from './static-server.mjs';

export const planKey = 'lumaro.plan.v1';
export const setAsideKey = 'lumaro.plan.v1.set-aside';
export const seedKey = 'lumaro.plan.v1.seed';

const bundled = JSON.parse(await readFile(new URL('../src/app/fixture-plan.json', import.meta.url), 'utf8'));

/** A real plan of the user's: the bundled plan under another name and lineage. */
export function userPlan({ name = 'Sam Rivera', lineage = bundled.profile.createdAt, updatedAt = bundled.updatedAt } = {}) {
  return { ...bundled, updatedAt, profile: { ...bundled.profile, name, createdAt: lineage } };
}

/** Puts items into the origin's local storage before the page under test opens. */
export async function store(context, url, items) {
  const page = await context.newPage();
  // A file of the same origin that runs no script: the app must not start
  // here, or it could read (and set aside) what is being stored.
  await page.goto(new URL('manifest.webmanifest', url).href);
  await page.evaluate((entries) => {
    localStorage.clear();
    for (const [key, value] of Object.entries(entries)) localStorage.setItem(key, value);
  }, items);
  await page.close();
}

/**
 * Opens the page with the store exposed; `writes` lists every key written to
 * local storage. With `embedded`, the page is served carrying that plan.
 */
export async function open(context, url, { fresh, embedded, clock } = {}) {
  const page = await context.newPage();
  const problems = [];
  page.on('pageerror', (error) => problems.push(error.message));
  if (clock) await page.clock.install({ time: clock });
  await page.addInitScript((fresh) => {
    window.__LUMARO__ = fresh ? { expose: true, fresh: true } : { expose: true };
    window.__writes = [];
    const setItem = Storage.prototype.setItem;
    Storage.prototype.setItem = function (key, value) {
      setItem.call(this, key, value);
      window.__writes.push(key);
    };
  }, fresh === true);
  if (embedded) await serveWithPlan(page, url, embedded);
  await page.goto(url);
  await page.getByTestId('plan-score').waitFor();
  page.problems = problems;
  return page;
}

async function serveWithPlan(page, url, plan) {
  await page.route(url, async (route) => {
    const response = await route.fetch();
    const html = (await response.text()).replace(
      '<script id="lumaro-seed" type="application/json">null</script>',
      `<script id="lumaro-seed" type="application/json">${JSON.stringify(plan)}</script>`,
    );
    await route.fulfill({ response, body: html, headers: { ...response.headers(), 'content-security-policy': policyFor(html) } });
  });
}

/** The user's plan stored, then a new window at that size and colour scheme on the route, with the store exposed. */
export async function openStored(context, url, { hash, theme, size }) {
  await store(context, url, { [planKey]: JSON.stringify(userPlan()) });
  const page = await context.newPage();
  await page.emulateMedia({ colorScheme: theme });
  await page.setViewportSize(size);
  await page.addInitScript(() => (window.__LUMARO__ = { expose: true }));
  await page.goto(`${url}#${hash}`);
  return page;
}

export const storage = (page) => page.evaluate(() => ({ ...localStorage }));
export const writes = (page) => page.evaluate(() => window.__writes);
export const shown = (page) => page.evaluate(() => window.__LUMARO_STORE__.getState().data);
export const change = (page, fields) => page.evaluate((f) => window.__LUMARO_STORE__.setProfile(f), fields);
export const hide = (page) => page.evaluate(() => window.dispatchEvent(new Event('pagehide')));

/** Waits, from outside the page (its clock may be stopped), until the check holds. */
export async function until(check, what) {
  for (let tries = 0; tries < 100; tries += 1) {
    if (await check()) return;
    await new Promise((resolve) => setTimeout(resolve, 50));
  }
  assert.fail(`gave up waiting: ${what}`);
}

export async function storedPlan(page) {
  const text = (await storage(page))[planKey];
  return text === undefined ? null : JSON.parse(text);
}
