// The scorecard page in Chromium: opened from the plans page, a goal dragged
// from third to first with the mouse and moved back with the keyboard alone,
// the ranks and the score coming back from the core each time; and an
// accessibility scan at both widths and in both themes.
import assert from 'node:assert/strict';
import { assertNoSeriousFindings, openFrame } from './frame-helpers.mjs';

const rows = (page) => page.locator('.sc-ranked > li').evaluateAll((items) => items.map((item) => item.dataset.goal));
const rankTitles = (page) => page.locator('.sc-ranked .sc-rank').evaluateAll((items) => items.map((item) => item.title));
const score = (page) => page.getByTestId('scorecard-score').textContent();
const whyPoints = (page) =>
  page.locator('.sc-why__rows li').evaluateAll((items) => items.map((item) => item.dataset.goal));

/** The live region the drag-and-drop speaks through. */
const spoken = (page) => page.locator('[id^="DndLiveRegion"]').textContent();

async function waitForSpoken(page, text) {
  await page.waitForFunction(
    (expected) => [...document.querySelectorAll('[id^="DndLiveRegion"]')].some((el) => el.textContent.includes(expected)),
    text,
  );
}

/**
 * Waits for a pick-up's words, then for the task after them: the drag starts listening for arrows and
 * escape in a task of its own, and the browser may take a key press before that task.
 */
async function waitForPickUp(page, text) {
  await waitForSpoken(page, text);
  await page.evaluate(() => new Promise((resolve) => setTimeout(resolve, 0)));
}

export const tests = [
  {
    name: 'scorecard: open from the plans page, drag the third goal to the top, move it back with the keyboard',
    async run({ context, url }) {
      const page = await openFrame(context, url, { hash: '#plans' });
      await page.getByRole('button', { name: 'Open Healthy Me' }).click();
      await page.locator('.sc h1').waitFor();
      assert.equal(await page.locator('.sc h1').textContent(), 'Healthy Me');

      const before = await rows(page);
      assert.ok(before.length >= 3, `three goals to rank, not ${before.length}`);
      const scoreBefore = await score(page);
      assert.deepEqual(await rankTitles(page), before.map((_, i) => `Rank ${i + 1} of ${before.length}`));

      // The mouse: press on the third handle, move past the 6-pixel start, and drop on the first row.
      const handle = page.locator('.sc-ranked > li').nth(2).locator('.sc-handle');
      await page.locator('.sc-ranked').evaluate((list) => list.scrollIntoView({ block: 'center' }));
      const target = page.locator('.sc-ranked > li').nth(0);
      const from = await handle.boundingBox();
      const to = await target.boundingBox();
      await page.mouse.move(from.x + from.width / 2, from.y + from.height / 2);
      await page.mouse.down();
      await page.mouse.move(from.x + from.width / 2, from.y + from.height / 2 - 10, { steps: 3 });
      await page.mouse.move(from.x + from.width / 2, to.y + 4, { steps: 12 });
      await page.mouse.up();

      const dragged = [before[2], before[0], before[1], ...before.slice(3)];
      await page.waitForFunction(
        (expected) => [...document.querySelectorAll('.sc-ranked > li')].map((li) => li.dataset.goal).join() === expected,
        dragged.join(),
      );
      assert.deepEqual(await rankTitles(page), before.map((_, i) => `Rank ${i + 1} of ${before.length}`));
      const scoreDragged = await score(page);
      assert.notEqual(scoreDragged, scoreBefore, 'the weights follow the new order');

      // The keyboard alone: pick it up, two rows down, drop.
      const name = await page.locator('.sc-ranked > li').nth(0).locator('.sc-row__name').textContent();
      await page.locator('.sc-ranked > li').nth(0).locator('.sc-handle').focus();
      await page.keyboard.press('Space');
      await waitForPickUp(page, `Picked up ${name}, rank 1 of ${before.length}.`);
      await page.keyboard.press('ArrowDown');
      await waitForSpoken(page, `${name} is over rank 2 of ${before.length}.`);
      await page.keyboard.press('ArrowDown');
      await waitForSpoken(page, `${name} is over rank 3 of ${before.length}.`);
      await page.keyboard.press('Space');
      await waitForSpoken(page, `${name} is now rank 3 of ${before.length}.`);
      await page.waitForFunction(
        (expected) => [...document.querySelectorAll('.sc-ranked > li')].map((li) => li.dataset.goal).join() === expected,
        before.join(),
      );
      // After a drop the focus goes back to the dropped row's handle, a moment later; moving it before then
      // would lose the next key to that.
      await page.waitForFunction(
        (dropped) => document.activeElement?.closest('.sc-ranked > li')?.querySelector('.sc-row__name')?.textContent === dropped,
        name,
      );
      assert.equal(await score(page), scoreBefore);

      // Escape puts it back where it was. Each key waits for the last one's words, as a person would.
      const first = await page.locator('.sc-ranked > li').nth(0).locator('.sc-row__name').textContent();
      await page.locator('.sc-ranked > li').nth(0).locator('.sc-handle').focus();
      await page.keyboard.press('Enter');
      await waitForPickUp(page, `Picked up ${first}, rank 1 of`);
      await page.keyboard.press('ArrowDown');
      await waitForSpoken(page, `${first} is over rank 2 of`);
      await page.keyboard.press('Escape');
      await waitForSpoken(page, `Moving was cancelled. ${first} is back at rank 1.`);
      assert.deepEqual(await rows(page), before);

      // The arrow buttons: the first cannot go up, the last cannot go down.
      assert.equal(await page.getByRole('button', { name: `Move up: ${first}` }).isDisabled(), true);
      await page.getByRole('button', { name: `Move down: ${first}` }).click();
      await page.waitForFunction((id) => document.querySelector('.sc-ranked > li:nth-child(2)')?.dataset.goal === id, before[0]);

      // Why this score: closed at first; its rows name each ranked goal.
      assert.equal(await page.locator('.sc-why').getAttribute('open'), null);
      await page.locator('.sc-why summary').click();
      const why = await whyPoints(page);
      for (const id of before) assert.ok(why.includes(id), `why lists ${id}`);
      assert.equal(await spoken(page).then((text) => typeof text), 'string');
      assert.deepEqual(page.problems, []);
    },
  },
  {
    name: 'scorecard: a goal picked up in the moment after a move is spoken at its new rank',
    async run({ context, url }) {
      const page = await openFrame(context, url, { hash: '#scorecard.healthy' });
      await page.locator('.sc-ranked > li').nth(1).waitFor();
      const first = await page.locator('.sc-ranked > li').nth(0).locator('.sc-row__name').textContent();
      const count = await page.locator('.sc-ranked > li').count();
      // The move is drawn, and the handle pressed, before the page's effects have run after the frame.
      await page.evaluate((name) => {
        document.querySelector(`button[aria-label="Move down: ${CSS.escape(name)}"]`).click();
        return new Promise((resolve) =>
          setTimeout(() => {
            const handle = document.querySelector('.sc-ranked > li:nth-child(2) .sc-handle');
            handle.focus();
            handle.dispatchEvent(new KeyboardEvent('keydown', { key: ' ', code: 'Space', bubbles: true, cancelable: true }));
            resolve();
          }),
        );
      }, first);
      await waitForPickUp(page, `Picked up ${first}, rank 2 of ${count}.`);
      await page.keyboard.press('Escape');
      assert.deepEqual(page.problems, []);
    },
  },
  ...[
    { layout: 'desk', width: 1280, height: 860 },
    { layout: 'phone', width: 390, height: 844 },
  ].flatMap((size) =>
    ['light', 'dark'].map((theme) => ({
      name: `scorecard: no serious accessibility findings (${size.layout}, ${theme})`,
      async run({ context, url }) {
        const page = await openFrame(context, url, { width: size.width, height: size.height, colorScheme: theme, hash: '#scorecard.healthy' });
        await page.locator('.sc h1').waitFor();
        await page.locator('.sc-why summary').click();
        await assertNoSeriousFindings(page, `scorecard, ${size.layout}, ${theme}`);
        await page.goto(url + '#plans');
        await page.locator('main#main h1').waitFor();
        await assertNoSeriousFindings(page, `plans, ${size.layout}, ${theme}`);
      },
    })),
  ),
];
