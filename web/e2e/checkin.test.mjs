// The check-in dialog in Chromium: the values each kind records, keyboard
// use from Home, the day range, and an accessibility scan at both widths.
import assert from 'node:assert/strict';
import { assertAccessible, checkInsOf, openHome } from './home-plan.mjs';

const values = async (page, id) => (await checkInsOf(page, id)).map((c) => [c.date, c.value]);

export const tests = [
  {
    name: 'checking in on everything due records what each kind stands for',
    async run({ context, url }) {
      const page = await openHome(context, url);
      await page.getByRole('button', { name: 'Check in on all 5' }).click();
      const dialog = page.getByRole('dialog', { name: 'Check in' });
      await dialog.getByText('0 of 5 checked in').waitFor();
      await assertAccessible(page, 'dialog on the desk');

      await dialog.getByRole('button', { name: 'Add 3,500 steps' }).click();
      await dialog.getByRole('button', { name: 'None today' }).click();
      const reading = dialog.getByLabel('My weight, the reading today in kg');
      assert.equal(await reading.inputValue(), '86');
      await reading.fill('85.5');
      await reading.press('Enter');
      await dialog.getByRole('button', { name: 'More than once' }).click();
      await dialog.getByRole('button', { name: 'More calls today' }).click();
      await dialog.getByRole('button', { name: 'Check in 3' }).click();
      await dialog.getByText('4 of 5 checked in').waitFor();
      await dialog.getByRole('button', { name: 'Good' }).click();
      await dialog.getByText('That is everything for now.').waitFor();

      assert.deepEqual(await values(page, 'm-walk'), [['2026-12-08', 7000], ['2026-12-16', 3500]]);
      assert.deepEqual(await values(page, 'm-soda'), [['2026-12-16', 0]]);
      assert.deepEqual(await values(page, 'm-weight'), [['2026-12-01', 86], ['2026-12-16', 85.5]]);
      assert.deepEqual(await values(page, 'm-call'), [['2026-12-09', 1], ['2026-12-16', 3]]);
      assert.deepEqual(await values(page, 'm-mood'), [['2026-12-09', 60], ['2026-12-16', 80]]);
      // Each save gave one point.
      assert.equal(await page.evaluate(() => window.__LUMARO_STORE__.getState().data.points.length), 5);
      assert.equal(await dialog.locator('[data-measure]').count(), 5);
    },
  },
  {
    name: 'the check-in dialog works from the keyboard alone and gives the focus back',
    async run({ context, url }) {
      const page = await openHome(context, url);
      const opener = page.getByRole('button', { name: 'Check in on all 5' });
      await opener.focus();
      await page.keyboard.press('Enter');
      const dialog = page.getByRole('dialog', { name: 'Check in' });
      await dialog.waitFor();
      // Tab to the first quick amount and take it.
      for (let i = 0; i < 20; i += 1) {
        if ((await page.evaluate(() => document.activeElement?.getAttribute('aria-label'))) === 'Add 1,750 steps') break;
        await page.keyboard.press('Tab');
      }
      await page.keyboard.press('Enter');
      assert.deepEqual((await values(page, 'm-walk')).at(-1), ['2026-12-16', 1750]);
      // The undo takes the focus once the row is drawn; Enter takes the check-in back.
      await page.waitForFunction(() => document.activeElement?.textContent === 'Undo', null, { timeout: 3000 });
      await page.keyboard.press('Enter');
      assert.equal((await values(page, 'm-walk')).length, 1);
      // The quick amounts came back in place of the undo, and the focus with them.
      await page.waitForFunction(() => document.activeElement?.getAttribute('aria-label') === 'Add 1,750 steps', null, { timeout: 3000 });
      await page.keyboard.press('Escape');
      await dialog.waitFor({ state: 'detached' });
      await page.waitForFunction(() => document.activeElement?.textContent === 'Check in on all 5', null, { timeout: 3000 });
    },
  },
  {
    name: 'the check-in dialog keeps another day within the goals and today',
    async run({ context, url }) {
      const page = await openHome(context, url);
      await page.evaluate(() => window.__LUMARO_STORE__.openCheckIn('m-call'));
      const dialog = page.getByRole('dialog', { name: 'Check in' });
      await dialog.getByRole('button', { name: 'Another day' }).click();
      const field = dialog.getByLabel('Day of the check-in');
      await field.fill('2020-01-01');
      await dialog.getByRole('button', { name: 'I did it on Oct 5' }).waitFor();
      await field.fill('2027-06-01');
      await dialog.getByRole('button', { name: 'I did it today' }).click();
      assert.deepEqual((await values(page, 'm-call')).at(-1), ['2026-12-16', 1]);
    },
  },
  {
    name: 'the check-in dialog on a phone is a sheet that passes an accessibility scan',
    async run({ context, url }) {
      const page = await openHome(context, url, { width: 390, height: 844 });
      await page.getByRole('button', { name: 'Check in on all 5' }).click();
      const dialog = page.getByRole('dialog', { name: 'Check in' });
      await dialog.getByRole('button', { name: 'Great' }).click();
      await dialog.getByText('1 of 5 checked in').waitFor();
      await assertAccessible(page, 'dialog on a phone');
      assert.deepEqual((await values(page, 'm-mood')).at(-1), ['2026-12-16', 100]);

      // A one-time thing is never due, so it is checked in on its own.
      await dialog.getByRole('button', { name: 'Close' }).last().click();
      await page.evaluate(() => window.__LUMARO_STORE__.openCheckIn('m-pass'));
      await dialog.getByText('Not done yet, 30 days left').waitFor();
      await dialog.getByRole('button', { name: 'Mark as done' }).click();
      assert.deepEqual(await values(page, 'm-pass'), [['2026-12-16', 1]]);
    },
  },
  {
    name: 'quick saves show one toast, clear of the dialog, and the next dialog opens without it',
    async run({ context, url }) {
      for (const size of [{ width: 1280, height: 860 }, { width: 390, height: 844 }]) {
        const page = await openHome(context, url, size);
        await page.getByRole('button', { name: 'Check in on all 5' }).click();
        const dialog = page.getByRole('dialog', { name: 'Check in' });
        const walk = dialog.locator('[data-measure=m-walk]');
        await walk.getByRole('button', { name: 'Add 1,750 steps' }).click();
        for (let i = 0; i < 4; i += 1) {
          await walk.getByRole('button', { name: 'Add more' }).click();
          await walk.getByRole('button', { name: 'Add 1,750 steps' }).click();
        }
        assert.equal((await values(page, 'm-walk')).length, 6);
        const toasts = page.getByTestId('toasts').locator('.toast');
        assert.equal(await toasts.count(), 1, `${size.width} px`);
        const [toast, box] = [await toasts.boundingBox(), await dialog.boundingBox()];
        assert.ok(toast.y + toast.height <= box.y, `${size.width} px: the toast ends at ${toast.y + toast.height}, the dialog starts at ${box.y}`);

        await dialog.getByRole('button', { name: 'Close' }).last().click();
        await page.getByRole('button', { name: 'Check in: Sodas' }).click();
        await dialog.waitFor();
        assert.equal(await toasts.count(), 0, `${size.width} px: a toast came into the next dialog`);
        await page.close();
      }
    },
  },
  {
    name: 'a toast moves off the control in use',
    async run({ context, url }) {
      const page = await openHome(context, url, { width: 390, height: 844 });
      const button = page.getByRole('button', { name: 'Check in on all 5' });
      // Bring the button up to where toasts show on a phone, just under the top bar.
      await page.evaluate(() => {
        const all = [...document.querySelectorAll('button')].find((b) => b.textContent === 'Check in on all 5');
        window.scrollBy(0, all.getBoundingClientRect().top - 70);
      });
      await button.focus();
      await page.evaluate(() => window.__LUMARO_STORE__.toast('Saved as a file', 'good'));
      const toast = page.getByTestId('toasts').locator('.toast');
      await toast.waitFor();
      await page.waitForTimeout(250);
      const [a, b] = [await toast.boundingBox(), await button.boundingBox()];
      const apart = a.y + a.height <= b.y || b.y + b.height <= a.y;
      assert.ok(apart, `the toast (${a.y}–${a.y + a.height}) stands over the button (${b.y}–${b.y + b.height})`);
    },
  },
  {
    name: 'the check-in dialog keeps its top where it opened when a save changes its height',
    async run({ context, url }) {
      for (const size of [{ width: 1280, height: 860 }, { width: 390, height: 844 }]) {
        for (const [measureId, take] of [['m-soda', 'None today'], ['m-walk', 'Add 1,750 steps']]) {
          const page = await openHome(context, url, size);
          await page.evaluate((id) => window.__LUMARO_STORE__.openCheckIn(id), measureId);
          const dialog = page.getByRole('dialog', { name: 'Check in' });
          await dialog.waitFor();
          await page.evaluate(() => Promise.all(document.getAnimations().map((animation) => animation.finished)));
          const row = dialog.locator(`[data-measure=${measureId}]`);
          const [before, rowBefore] = [await dialog.boundingBox(), await row.boundingBox()];
          await dialog.getByRole('button', { name: take }).click();
          await dialog.getByRole('button', { name: /^Undo/ }).waitFor();
          const [after, rowAfter] = [await dialog.boundingBox(), await row.boundingBox()];
          assert.notEqual(Math.round(rowAfter.height), Math.round(rowBefore.height), `${measureId}: the save changed nothing to keep steady`);
          assert.equal(Math.round(after.y), Math.round(before.y), `${measureId} at ${size.width} px`);
          await page.close();
        }
      }
    },
  },
];
