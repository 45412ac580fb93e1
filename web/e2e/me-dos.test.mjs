// Me Dos and lists in Chromium: adding, editing, ticking and unticking a Me
// Do from Home and from the Me Dos page with the keyboard alone, This week,
// a list made and ticked and kept after a reload, and accessibility scans
// at both widths in both themes.
import assert from 'node:assert/strict';
import { assertAccessible, homePlan, openHome } from './home-plan.mjs';

const desk = { width: 1280, height: 860 };
const phone = { width: 390, height: 844 };

const meDos = (page) => page.evaluate(() => window.__LUMARO_STORE__.getState().data.meDos);
const meDoNamed = async (page, item) => (await meDos(page)).find((d) => d.item === item);
const pointsFor = (page, reason) =>
  page.evaluate((r) => window.__LUMARO_STORE__.getState().data.points.filter((p) => p.reason === r).length, reason);

/** The focused element's name: its label, or its words. */
const focusedName = (page) =>
  page.evaluate(() => {
    const el = document.activeElement;
    if (!el) return '';
    const labelled = el.getAttribute('aria-label');
    if (labelled) return labelled;
    if (el.labels && el.labels.length > 0) return el.labels[0].textContent.trim();
    return el.textContent.trim();
  });

/** Presses Tab until the focused element is named `name`; fails after `limit` presses. */
async function tabTo(page, name, { limit = 80, back = false } = {}) {
  for (let i = 0; i < limit; i += 1) {
    const focused = await focusedName(page);
    if (typeof name === 'string' ? focused === name : name.test(focused)) return;
    await page.keyboard.press(back ? 'Shift+Tab' : 'Tab');
  }
  throw new Error(`Tab never reached ${name}`);
}

export const tests = [
  {
    name: 'a Me Do is added, edited, ticked and unticked from Home with the keyboard alone',
    async run({ context, url }) {
      const page = await openHome(context, url, desk);
      await tabTo(page, 'Add a Me Do');
      await page.keyboard.press('Enter');
      const dialog = page.getByRole('dialog', { name: 'Add a Me Do' });
      await dialog.waitFor();
      // The item box takes the focus; saving it empty says why and keeps the dialog.
      assert.equal(await focusedName(page), 'To do for me');
      await tabTo(page, 'Save Me Do');
      await page.keyboard.press('Enter');
      await dialog.getByRole('alert').filter({ hasText: 'Say what needs doing, then save.' }).waitFor();
      assert.equal(await focusedName(page), 'To do for me');
      await page.keyboard.type('Order the crib');
      assert.equal(await dialog.getByRole('alert').count(), 0);
      await tabTo(page, 'Due date');
      await page.keyboard.type('12182026');
      await tabTo(page, 'Why it matters');
      await page.keyboard.type('A safe place for the baby to sleep');
      await tabTo(page, 'Save Me Do');
      await page.keyboard.press('Enter');
      await dialog.waitFor({ state: 'detached' });
      await page.getByText('Me Do added').waitFor();
      const added = await meDoNamed(page, 'Order the crib');
      assert.equal(added.due, '2026-12-18');
      assert.equal(added.motivation, 'A safe place for the baby to sleep');
      assert.equal(added.priority, 5);

      // Edit it from its row.
      await tabTo(page, 'Edit Order the crib', { back: true });
      await page.keyboard.press('Enter');
      const edit = page.getByRole('dialog', { name: 'Edit Me Do' });
      await edit.waitFor();
      assert.equal(await edit.getByLabel('To do for me').inputValue(), 'Order the crib');
      await page.keyboard.press('Control+A');
      await page.keyboard.type('Order the crib and the mattress');
      await tabTo(page, 'More Priority');
      await page.keyboard.press('Enter');
      await page.keyboard.press('Enter');
      await tabTo(page, 'Save Me Do');
      await page.keyboard.press('Enter');
      await edit.waitFor({ state: 'detached' });
      await page.getByText('Me Do saved').waitFor();
      const edited = await meDoNamed(page, 'Order the crib and the mattress');
      assert.equal(edited.id, added.id);
      assert.equal(edited.priority, 7);
      assert.equal(edited.due, '2026-12-18');

      // Tick and untick it.
      await tabTo(page, 'Order the crib and the mattress', { back: true });
      assert.equal(await page.evaluate(() => document.activeElement.getAttribute('role')), 'checkbox');
      await page.keyboard.press('Space');
      assert.equal((await meDoNamed(page, 'Order the crib and the mattress')).done, true);
      assert.equal(await pointsFor(page, 'Me Do done'), 1);
      await page.keyboard.press('Space');
      assert.equal((await meDoNamed(page, 'Order the crib and the mattress')).done, false);
      assert.equal(await pointsFor(page, 'Me Do done'), 0);

      // Kept after a reload, with its reason.
      await page.waitForTimeout(600);
      await page.reload();
      await page.getByRole('button', { name: 'Edit Order the crib and the mattress' }).waitFor();
      await page.getByText('A safe place for the baby to sleep').waitFor();
      assert.deepEqual(page.problems, []);
    },
  },
  {
    name: 'the Me Dos page ranks, ticks with points, keeps the row a moment, and lists the week',
    async run({ context, url }) {
      const page = await openHome(context, url, desk);
      await page.evaluate(() => window.__LUMARO_STORE__.navigate('medos'));
      await page.getByRole('heading', { level: 1, name: 'Me Dos' }).waitFor();
      // Add one due today from the page's own button, with the keyboard.
      await tabTo(page, 'Add a Me Do');
      await page.keyboard.press('Enter');
      const dialog = page.getByRole('dialog', { name: 'Add a Me Do' });
      await dialog.waitFor();
      await page.keyboard.type('Book the dentist');
      await tabTo(page, 'Due date');
      await page.keyboard.type('12162026');
      await tabTo(page, 'Save Me Do');
      await page.keyboard.press('Enter');
      await dialog.waitFor({ state: 'detached' });

      // Ranked: the one overdue since yesterday, then the one due today.
      const panel = page.getByRole('region', { name: 'To Do for Me' });
      const rows = panel.getByRole('listitem');
      await rows.nth(1).getByText('Book the dentist').waitFor();
      assert.match(await rows.nth(0).textContent(), /Renew my gym card.*Yesterday.*Overdue/);
      assert.match(await rows.nth(1).textContent(), /Due Today.*Priority 5.*Due today/);
      assert.equal(await page.getByRole('button', { name: 'To do 2' }).count(), 1);

      // Tick the top row: the points toast, the row stays done a moment, then leaves.
      await tabTo(page, 'Renew my gym card');
      await page.keyboard.press('Space');
      await page.getByText('Done. 2 points').waitFor();
      assert.equal(await rows.count(), 2);
      assert.equal(await rows.nth(0).getByRole('checkbox').getAttribute('aria-checked'), 'true');
      await page.waitForFunction(() => document.querySelectorAll('.medos-panel .medos-row').length === 1, null, { timeout: 3000 });
      assert.equal(await pointsFor(page, 'Me Do done'), 1);

      // Untick it from Done: open again and the points taken back.
      await tabTo(page, 'Done 1');
      await page.keyboard.press('Enter');
      const done = page.getByRole('region', { name: 'Done' });
      await done.getByRole('checkbox', { name: 'Renew my gym card' }).waitFor();
      await tabTo(page, 'Renew my gym card');
      await page.keyboard.press('Space');
      await done.getByText('Nothing done yet. Tick a Me Do and it lands here.').waitFor();
      assert.equal(await pointsFor(page, 'Me Do done'), 0);

      // This week: today's tile holds the new Me Do, Monday's the daily habit, and the
      // Me Do due yesterday sits on Tuesday.
      await tabTo(page, 'This week');
      await page.keyboard.press('Enter');
      const wednesday = page.getByRole('listitem', { name: 'Wednesday, Dec 16' });
      await wednesday.getByText('Book the dentist').waitFor();
      await wednesday.getByText('Today', { exact: true }).waitFor();
      await page.getByRole('listitem', { name: 'Tuesday, Dec 15' }).getByText('Renew my gym card').waitFor();
      const thursday = page.getByRole('listitem', { name: 'Thursday, Dec 17' });
      assert.equal(await thursday.getByRole('checkbox', { name: 'Stretch' }).count(), 0);
      // Ticking the habit on Monday's tile records Monday.
      await page.getByRole('listitem', { name: 'Monday, Dec 14' }).getByRole('checkbox', { name: 'Stretch' }).click();
      const doneDates = await page.evaluate(() => window.__LUMARO_STORE__.getState().data.actions[0].doneDates);
      assert.deepEqual(doneDates, ['2026-12-14']);
      assert.deepEqual(page.problems, []);
    },
  },
  {
    name: 'the Me Do form refuses a due date before the start and removes a Me Do',
    async run({ context, url }) {
      const page = await openHome(context, url, desk);
      await page.evaluate(() => window.__LUMARO_STORE__.openMeDoForm({ id: 'd-1' }));
      const dialog = page.getByRole('dialog', { name: 'Edit Me Do' });
      await dialog.waitFor();
      await dialog.getByLabel('Start date').fill('2026-12-20');
      await dialog.getByRole('button', { name: 'Save Me Do' }).click();
      await dialog.getByText('The due date is before the start date. Move one of them, then save.').waitFor();
      assert.equal(await focusedName(page), 'Due date');
      assert.equal((await meDos(page))[0].start, undefined);
      // Choosing a goal of another scorecard chooses that scorecard too.
      await dialog.getByLabel('Goal').selectOption('g-pass');
      assert.equal(await dialog.getByRole('button', { name: 'Money and Me' }).getAttribute('aria-pressed'), 'true');
      assert.equal(await dialog.getByRole('button', { name: 'Healthy Me' }).getAttribute('aria-pressed'), 'true');
      await dialog.getByRole('button', { name: 'Remove' }).click();
      await dialog.getByRole('button', { name: 'Tap again to remove' }).click();
      await dialog.waitFor({ state: 'detached' });
      await page.getByText('Me Do removed').waitFor();
      assert.deepEqual(await meDos(page), []);
    },
  },
  {
    name: 'a list is made, its lines ticked, and all of it kept after a reload',
    async run({ context, url }) {
      const page = await openHome(context, url, desk);
      await page.evaluate(() => window.__LUMARO_STORE__.navigate('notes'));
      const lists = await openLists(page);
      await lists.getByRole('heading', { name: 'Make your first list' }).waitFor();
      await tabTo(page, 'Add list');
      await page.keyboard.press('Enter');
      await page.getByRole('alert').filter({ hasText: 'Give the list a name, then add it.' }).waitFor();
      await tabTo(page, 'New list name', { back: true });
      await page.keyboard.type('Groceries');
      await page.keyboard.press('Enter');
      const card = page.getByRole('region', { name: 'Groceries' });
      await card.waitFor();
      await card.getByText('Nothing on this list yet').waitFor();
      for (const line of ['Milk', 'Eggs', 'Bread']) {
        await tabTo(page, 'Add a line to Groceries');
        await page.keyboard.type(line);
        await page.keyboard.press('Enter');
        await card.getByText(line, { exact: true }).waitFor();
      }
      await tabTo(page, 'Eggs', { back: true });
      await page.keyboard.press('Space');
      await card.getByText('1 of 3 done').waitFor();
      await tabTo(page, 'Remove Bread');
      await page.keyboard.press('Enter');
      await card.getByText('1 of 2 done').waitFor();
      // A name erased and left becomes "New list".
      await tabTo(page, 'List name', { back: true });
      await page.keyboard.press('Control+A');
      await page.keyboard.press('Backspace');
      await page.keyboard.press('Tab');
      await page.getByRole('region', { name: 'New list' }).waitFor();

      await page.waitForTimeout(600);
      await page.reload();
      await page.getByRole('heading', { level: 1 }).first().waitFor();
      const again = await openLists(page);
      const kept = again.getByRole('region', { name: 'New list' });
      await kept.getByText('1 of 2 done').waitFor();
      assert.equal(await kept.getByRole('checkbox', { name: 'Eggs' }).getAttribute('aria-checked'), 'true');
      assert.equal(await kept.getByRole('checkbox', { name: 'Milk' }).getAttribute('aria-checked'), 'false');
      await kept.getByRole('button', { name: 'Remove list' }).click();
      await kept.getByRole('button', { name: 'Tap again to remove' }).click();
      await page.getByText('List removed').waitFor();
      assert.deepEqual(page.problems, []);
    },
  },
  {
    name: 'the Me Dos page, its form and the lists pass axe at both widths in both themes',
    async run({ context, url }) {
      const plan = homePlan();
      plan.meDos.push(
        { id: 'd-2', item: 'Pay the rent', due: '2026-12-18', priority: 9, scorecards: ['money', 'people'], goalId: 'g-pass', motivation: 'A roof', done: false, createdAt: 1 },
        { id: 'd-3', item: 'Sort the photos', priority: 3, scorecards: [], done: true, doneAt: 1765800000000, createdAt: 2 },
      );
      plan.lists = [{ id: 'l-1', name: 'Books', lines: [{ id: 'ln-1', text: 'Dune', done: true }, { id: 'ln-2', text: 'Emma', done: false }], createdAt: 1 }];
      for (const size of [desk, phone]) {
        for (const scheme of ['light', 'dark']) {
          const where = `${size.width} ${scheme}`;
          const page = await openHome(context, url, { ...size, plan });
          await page.emulateMedia({ colorScheme: scheme });
          await page.evaluate(() => window.__LUMARO_STORE__.navigate('medos'));
          await page.getByRole('heading', { level: 1, name: 'Me Dos' }).waitFor({ state: 'attached' });
          await page.getByText('Pay the rent').first().waitFor();
          await assertAccessible(page, `${where} To do`);
          await page.getByRole('button', { name: 'Done 1' }).click();
          await page.getByText('Sort the photos').waitFor();
          await assertAccessible(page, `${where} Done`);
          await page.getByRole('button', { name: 'This week' }).click();
          await page.getByRole('heading', { name: 'Any time' }).waitFor();
          await assertAccessible(page, `${where} This week`);
          await page.getByRole('button', { name: 'Add a Me Do' }).first().click();
          await page.getByRole('dialog', { name: 'Add a Me Do' }).waitFor();
          await assertAccessible(page, `${where} the form`);
          await page.keyboard.press('Escape');
          await page.evaluate(() => window.__LUMARO_STORE__.navigate('notes'));
          await (await openLists(page)).getByRole('region', { name: 'Books' }).waitFor();
          await assertAccessible(page, `${where} lists`);
          assert.deepEqual(page.problems, [], where);
          await page.close();
        }
      }
    },
  },
  {
    name: 'the week grid takes three columns at 900 pixels with Any time across two',
    async run({ context, url }) {
      const page = await openHome(context, url, { width: 1400, height: 900 });
      await page.evaluate(() => window.__LUMARO_STORE__.navigate('medos'));
      await page.getByRole('button', { name: 'This week' }).click();
      const grid = page.locator('.medos-grid');
      await grid.waitFor();
      const widthFor = async (gridWidth) => {
        await page.evaluate((w) => (document.querySelector('.medos-grid-box').style.width = `${w}px`), gridWidth);
        return page.evaluate(() => {
          const style = getComputedStyle(document.querySelector('.medos-grid'));
          const any = document.querySelector('.medos-anytime').getBoundingClientRect().width;
          const day = document.querySelector('.medos-day').getBoundingClientRect().width;
          return { columns: style.gridTemplateColumns.split(' ').length, spans: Math.round(any / day) };
        });
      };
      assert.deepEqual(await widthFor(900), { columns: 3, spans: 2 });
      assert.equal((await widthFor(1040)).columns, 4);
      assert.equal((await widthFor(600)).columns, 2);
      assert.equal((await widthFor(400)).columns, 1);
    },
  },
];

/** The Lists view wherever the notes page holds it: shown at once, or behind its "Lists" choice. */
async function openLists(page) {
  await page.locator('main#main').waitFor();
  // The page's script may still be loading; its place is held until it is drawn.
  await page.locator('main#main [data-testid=page-pending]').waitFor({ state: 'detached' });
  const choice = page.getByRole('button', { name: /^Lists( \d+)?$/ });
  if ((await choice.count()) > 0) await choice.first().click();
  return page.locator('main#main');
}

