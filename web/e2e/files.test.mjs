// Plan files in Chromium: the whole plan exported as a download and imported
// back (keeping the private parts or not), the CSV files, and a file that is
// no plan refused with nothing changed.
import assert from 'node:assert/strict';
import { readFile, writeFile } from 'node:fs/promises';
import { join } from 'node:path';
import { tmpdir } from 'node:os';
import { assertNoSeriousFindings } from './frame-helpers.mjs';
import { open, planKey, shown, store, userPlan } from './keeping-helpers.mjs';

async function openSettings(context, url, plan = userPlan()) {
  await store(context, url, { [planKey]: JSON.stringify(plan) });
  const page = await open(context, url);
  await page.goto(`${url}#settings`);
  await page.getByRole('heading', { name: 'My data' }).waitFor();
  // The plan looks at itself 400 ms after it opens and may raise proposals;
  // let that settle so the plan compared is the one that stays on screen.
  await page.waitForTimeout(1000);
  return page;
}

async function download(page, button) {
  const [file] = await Promise.all([page.waitForEvent('download'), page.getByRole('button', { name: button }).click()]);
  return { name: file.suggestedFilename(), text: await readFile(await file.path(), 'utf8') };
}

async function importFile(page, name, text) {
  const path = join(tmpdir(), `lumaro-e2e-${process.pid}-${name}`);
  await writeFile(path, text);
  await page.getByTestId('import-picker').setInputFiles(path);
}

async function replace(page) {
  await page.getByRole('button', { name: 'Replace my plan' }).click();
  await page.getByRole('button', { name: 'Tap again to replace' }).click();
  await page.getByTestId('toasts').filter({ hasText: 'Plan replaced' }).waitFor();
}

const withoutTime = ({ updatedAt, ...plan }) => plan;

/** A plan of the user's with a journal entry and a private answer. */
function privatePlan() {
  const plan = userPlan();
  return {
    ...plan,
    journal: [{ id: 'jkept0000001', date: '2026-12-01', text: 'Only for me', createdAt: 1764590000000 }],
    reflection: { mood: 4 },
  };
}

export const tests = [
  {
    name: 'files: the whole plan exported and imported back is the same plan',
    async run({ context, url }) {
      const page = await openSettings(context, url, privatePlan());
      const before = await shown(page);
      const file = await download(page, 'Export everything (JSON)');
      assert.equal(file.name, 'lumaro-plan.json');
      assert.deepEqual(JSON.parse(file.text), before, 'the file holds the plan on screen');
      assert.equal(file.text, JSON.stringify(JSON.parse(file.text), null, 2), 'indented by two spaces');
      await page.getByText('Saved lumaro-plan.json.').waitFor();
      await page.getByText('Look where your browser keeps downloads.').waitFor();

      await page.evaluate(() => window.__LUMARO_STORE__.setProfile({ name: 'Someone else' }));
      await page.evaluate(() => window.__LUMARO_STORE__.removeJournal('jkept0000001'));
      await importFile(page, 'lumaro-plan.json', file.text);
      await page.getByText('lumaro-plan.json holds this plan').waitFor();
      assert.equal(await page.locator('.data-import__facts dd').first().innerText(), 'Sam Rivera');
      assert.equal((await shown(page)).profile.name, 'Someone else', 'reading changes nothing');
      await replace(page);
      const after = await shown(page);
      assert.deepEqual(withoutTime(after), withoutTime(before));
      assert.ok(after.updatedAt > before.updatedAt, 'replacing stamps the time of the import');
      assert.deepEqual(page.problems, []);
    },
  },
  {
    name: 'files: a file without private parts keeps the journal here, or not when unticked',
    async run({ context, url }) {
      const page = await openSettings(context, url, privatePlan());
      const file = await download(page, 'Export everything (JSON)');
      const bare = { ...JSON.parse(file.text), journal: [], reflection: {}, profile: { ...JSON.parse(file.text).profile, name: 'From the Mac' } };

      await importFile(page, 'bare.json', JSON.stringify(bare));
      const keep = page.getByRole('checkbox', { name: 'Keep the journal and private answers I have here' });
      assert.equal(await keep.isChecked(), true);
      await page.getByText('Yours stay as they are.').waitFor();
      await replace(page);
      let now = await shown(page);
      assert.equal(now.profile.name, 'From the Mac');
      assert.deepEqual(now.journal.map((j) => j.text), ['Only for me']);
      assert.deepEqual(now.reflection, { mood: 4 });

      await importFile(page, 'bare.json', JSON.stringify(bare));
      await keep.uncheck();
      await page.getByText('Replacing will remove the ones you have here.').waitFor();
      await replace(page);
      now = await shown(page);
      assert.deepEqual(now.journal, []);
      assert.deepEqual(now.reflection, {});
    },
  },
  {
    name: 'files: a file that is no plan shows its message and changes nothing',
    async run({ context, url }) {
      const page = await openSettings(context, url);
      const before = await shown(page);
      await importFile(page, 'notes.json', 'Dear diary,');
      await page.getByRole('alert').filter({ hasText: 'That file could not be read as a plan.' }).waitFor();
      await importFile(page, 'future.json', JSON.stringify({ ...before, schema: 2 }));
      await page
        .getByRole('alert')
        .filter({ hasText: 'That file is not a whole Lumaro plan. This plan was made by a different version of Lumaro.' })
        .waitFor();
      assert.equal(await page.getByRole('button', { name: 'Replace my plan' }).count(), 0);
      assert.deepEqual(await shown(page), before);
    },
  },
  {
    name: 'files: both CSV files download with their names, byte-order mark and CR LF',
    async run({ context, url }) {
      const page = await openSettings(context, url);
      const checkIns = await download(page, 'Export check-ins (CSV)');
      assert.equal(checkIns.name, 'lumaro-check-ins.csv');
      assert.ok(checkIns.text.startsWith('\ufeffDate,Scorecard,Goal,'), checkIns.text.slice(0, 40));
      assert.equal(checkIns.text.split('\r\n').length - 1, (await shown(page)).checkIns.length + 1);
      const goals = await download(page, 'Export goals (CSV)');
      assert.equal(goals.name, 'lumaro-goals.csv');
      assert.ok(goals.text.startsWith('\ufeffScorecard,Also in,'));
      assert.ok(goals.text.endsWith('\r\n'));
    },
  },
  ...[
    ['desk', { width: 1280, height: 860 }],
    ['phone', { width: 390, height: 844 }],
  ].flatMap(([layout, size]) =>
    ['light', 'dark'].map((theme) => ({
      name: `files: the ${layout} Settings data section in the ${theme} theme has no serious accessibility finding`,
      async run({ context, url }) {
        await store(context, url, { [planKey]: JSON.stringify(privatePlan()) });
        const page = await context.newPage();
        await page.emulateMedia({ colorScheme: theme });
        await page.setViewportSize(size);
        await page.addInitScript(() => (window.__LUMARO__ = { expose: true }));
        await page.goto(`${url}#settings`);
        await page.getByRole('heading', { name: 'My data' }).waitFor();
        await importFile(page, 'bare.json', JSON.stringify({ ...userPlan(), journal: [], reflection: {} }));
        await page.getByText('bare.json holds this plan').waitFor();
        await assertNoSeriousFindings(page, `Settings, ${layout}, ${theme}`);
      },
    })),
  ),
];
