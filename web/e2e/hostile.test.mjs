// Plans from outside are outside text. A plan whose every text holds markup
// and script, and whose links hold javascript: and data: addresses, is shown
// as plain text on every screen, whether it comes from local storage or from
// the page's embedded-plan slot; a photo that is no picture is refused.
import assert from 'node:assert/strict';
import { readFile } from 'node:fs/promises';
import { store } from './keeping-helpers.mjs';
import { hostilePlan, hostileText, scanPage, serveWithEmbeddedPlan } from './hostile-plan.mjs';

const planKey = 'lumaro.plan.v1';
// The route names are the route table's rows (one "  name: {" line each).
const routeSource = await readFile(new URL('../src/routes/route-table.tsx', import.meta.url), 'utf8');
const tableSource = routeSource.slice(routeSource.indexOf('export const routeTable = table({'));
const routeNames = [...tableSource.slice(0, tableSource.indexOf('\n});')).matchAll(/^ {2}([A-Za-z]+): \{/gm)].map((m) => m[1]);

async function openPage(context, url, { embedded } = {}) {
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', (error) => errors.push(error.message));
  page.on('dialog', (dialog) => {
    errors.push(`a ${dialog.type()} dialog opened: ${dialog.message()}`);
    dialog.dismiss().catch(() => {});
  });
  await page.addInitScript(() => {
    window.__LUMARO__ = { expose: true };
  });
  if (embedded) await serveWithEmbeddedPlan(page, url, embedded);
  await page.goto(url);
  await page.waitForFunction(() => window.__LUMARO_STORE__ !== undefined && (document.getElementById('root')?.childElementCount ?? 0) > 0);
  await page.waitForTimeout(300);
  page.errors = errors;
  return page;
}

/** Every screen the page has, with the plan's own ids where a screen needs one. */
function screens(plan) {
  const withIds = { goal: plan.goals[0].id, scorecard: plan.goals[0].scorecardId };
  return routeNames.flatMap((name) => (withIds[name] ? [name, `${name}.${withIds[name]}`] : [name]));
}

async function expectSafeEverywhere(page, plan) {
  const shown = new Set();
  const check = async (where) => {
    const scan = await scanPage(page);
    assert.deepEqual(scan.problems, [], where);
    for (const key of scan.shown) shown.add(key);
  };
  // The desk layout and the phone layout draw plan texts in different places.
  for (const size of [{ width: 1280, height: 860 }, { width: 400, height: 800 }]) {
    await page.setViewportSize(size);
    for (const screen of ['home', ...screens(plan)]) {
      await page.evaluate((hash) => {
        location.hash = hash;
      }, screen);
      await page.waitForTimeout(250);
      await check(`on the screen "${screen}" at ${size.width} px`);
    }
    // The check-in dialog lists every measure due, with its label.
    await page.evaluate(() => {
      location.hash = 'home';
      window.__LUMARO_STORE__.openCheckIn();
    });
    await page.waitForTimeout(250);
    await check(`in the check-in dialog at ${size.width} px`);
    await page.keyboard.press('Escape');
  }
  assert.deepEqual(page.errors.filter((e) => e.includes('hostile') || e.includes('dialog opened')), []);
  return [...shown];
}

function expectPlanShown(shown) {
  // Home at least names the goals; the texts that show are those of this plan.
  assert.ok(shown.some((key) => key.startsWith('goal-')), `the goals show (shown: ${shown.join(', ')})`);
}

const plan = hostilePlan();
plan.profile.photo =
  'data:image/svg+xml,<svg xmlns="http://www.w3.org/2000/svg" onload="window.__hostile=\'photo\'"><script>window.__hostile=\'photo\'</script></svg>';

export const tests = [
  {
    name: 'hostile: a plan from local storage shows its markup as text on every screen and opens no unsafe link',
    async run({ context, url }) {
      await store(context, url, { [planKey]: JSON.stringify(plan) });
      const page = await openPage(context, url);
      const name = await page.evaluate(() => window.__LUMARO_STORE__.getState().data.profile.name);
      assert.equal(name, plan.profile.name, 'the stored plan is the one shown');
      expectPlanShown(await expectSafeEverywhere(page, plan));
    },
  },
  {
    name: 'hostile: a plan from the embedded-plan slot shows its markup as text on every screen and opens no unsafe link',
    async run({ context, url }) {
      const page = await openPage(context, url, { embedded: plan });
      const name = await page.evaluate(() => window.__LUMARO_STORE__.getState().data.profile.name);
      assert.equal(name, plan.profile.name, 'the embedded plan is the one shown');
      expectPlanShown(await expectSafeEverywhere(page, plan));
    },
  },
  {
    name: 'hostile: a plan whose photo is not a picture held in the plan is refused, and nothing of it shows',
    async run({ context, url }) {
      for (const photo of ["javascript:window.__hostile='photo'", 'https://example.org/me.jpg', `data:image/png;base64,${'A'.repeat(400000)}`]) {
        const refused = { ...hostilePlan(), profile: { ...hostilePlan().profile, name: hostileText('refused-name'), photo } };
        await store(context, url, { [planKey]: JSON.stringify(refused) });
        const page = await openPage(context, url);
        const shown = await page.evaluate(() => window.__LUMARO_STORE__.getState().data.profile);
        assert.notEqual(shown.name, refused.profile.name, `a plan with the photo ${photo.slice(0, 40)} is not opened`);
        const scan = await scanPage(page);
        assert.deepEqual(scan.problems, []);
        assert.ok(!scan.shown.includes('refused-name'));
        await page.close();
      }
    },
  },
];
