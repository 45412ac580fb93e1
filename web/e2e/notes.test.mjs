// Me Notes in Chromium with real local storage: a journal entry written with
// the keyboard, edited and removed, each kept across a reload.
import assert from 'node:assert/strict';
import { assertNoSeriousFindings } from './frame-helpers.mjs';
import { open, openStored, planKey, storedPlan, store, until, userPlan } from './keeping-helpers.mjs';

async function openNotes(context, url) {
  await store(context, url, { [planKey]: JSON.stringify(userPlan()) });
  const page = await open(context, url);
  await page.goto(`${url}#notes`);
  await page.getByRole('heading', { name: 'Me Notes' }).waitFor();
  return page;
}

const entryText = (page) => page.locator('.journal-entry__text');
const toast = (page, text) => page.getByTestId('toasts').filter({ hasText: text }).waitFor();
const storedJournal = async (page) => (await storedPlan(page))?.journal ?? [];

export const tests = [
  {
    name: 'notes: a journal entry is written, edited and removed, and each is kept after a reload',
    async run({ context, url }) {
      const page = await openNotes(context, url);
      await page.getByText('Write your first entry').waitFor();

      // Written with the keyboard alone: the text, a mood, then Save.
      await page.getByRole('textbox', { name: 'New journal entry' }).focus();
      await page.keyboard.type('Ran in the rain, "loved" it.\nKnee fine.');
      await page.getByRole('radio', { name: 'Good' }).focus();
      await page.keyboard.press('Space');
      await page.getByRole('textbox', { name: /Link/ }).fill('example.com/article');
      await page.getByRole('button', { name: 'Save entry' }).focus();
      await page.keyboard.press('Enter');
      await toast(page, 'Entry saved');
      await until(async () => (await storedJournal(page)).length === 1, 'the entry is written to storage');
      assert.equal((await storedJournal(page))[0].mood, 4);

      await page.reload();
      await entryText(page).first().waitFor();
      assert.equal(await entryText(page).first().innerText(), 'Ran in the rain, "loved" it.\nKnee fine.');
      assert.equal(await page.getByRole('link', { name: 'example.com/article' }).getAttribute('href'), 'https://example.com/article');
      await page.getByRole('img', { name: 'Mood: Good' }).waitFor();

      await page.getByRole('button', { name: 'Edit' }).click();
      await page.getByRole('textbox', { name: 'Journal entry', exact: true }).fill('Ran in the sun instead.');
      await page.locator('.journal-entry--editing').getByRole('button', { name: 'Save entry' }).click();
      await until(async () => (await storedJournal(page))[0]?.text === 'Ran in the sun instead.', 'the edit is written');
      await page.reload();
      await page.getByText('Ran in the sun instead.').waitFor();

      await page.getByRole('button', { name: 'Remove' }).click();
      await page.getByRole('button', { name: 'Tap again to remove' }).click();
      await toast(page, 'Entry removed');
      await until(async () => (await storedJournal(page)).length === 0, 'the removal is written');
      await page.reload();
      await page.getByText('Write your first entry').waitFor();
      assert.deepEqual(page.problems, []);
    },
  },
  ...[
    ['desk', { width: 1280, height: 860 }],
    ['phone', { width: 390, height: 844 }],
  ].flatMap(([layout, size]) =>
    ['light', 'dark'].map((theme) => ({
      name: `notes: the ${layout} journal in the ${theme} theme has no serious accessibility finding`,
      async run({ context, url }) {
        const page = await openStored(context, url, { hash: 'notes', theme, size });
        await page.locator('.journal').waitFor();
        await page.evaluate(() => {
          const store = window.__LUMARO_STORE__;
          store.addJournal({ text: 'A line with a link', link: 'example.com/a', mood: 5, goalId: store.getState().data.goals[0].id });
          store.addJournal({ text: 'A line with a stored link that is no address', link: 'not one' });
        });
        await page.getByRole('button', { name: 'Save entry' }).click();
        await page.getByRole('alert').first().waitFor();
        await assertNoSeriousFindings(page, `Me Notes, ${layout}, ${theme}`);
      },
    })),
  ),
];
