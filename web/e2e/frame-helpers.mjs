// Opening the page for the frame's tests, and an accessibility scan.
import assert from 'node:assert/strict';
import { readFile } from 'node:fs/promises';

export const today = '2026-12-15';
const axeSource = await readFile(new URL('../node_modules/axe-core/axe.min.js', import.meta.url), 'utf8');

/** Opens the page on the example plan with the store exposed; `options` join the start-up options. */
export async function openFrame(context, url, { width = 1280, height = 860, options = {}, colorScheme = 'light', hash = '' } = {}) {
  const page = await context.newPage();
  const problems = [];
  page.on('pageerror', (error) => problems.push(error.message));
  await page.emulateMedia({ colorScheme });
  await page.setViewportSize({ width, height });
  await page.addInitScript((start) => (window.__LUMARO__ = start), { today, expose: true, ...options });
  await page.goto(url + hash);
  await page.locator('main#main').waitFor();
  page.problems = problems;
  return page;
}

export const store = (page, run, arg) => page.evaluate(run, arg);

/** Waiting proposals, as the plan keeps them. */
export function proposals(n) {
  return Array.from({ length: n }, (_, i) => ({
    id: `p-test-${i}`,
    kind: 'balance',
    title: `Look at balance ${i + 1}`,
    reason: 'Two sides are far apart.',
    key: `test-balance-${i}`,
    options: [],
    state: 'waiting',
    createdAt: 1765800000000,
  }));
}

/** The serious and critical findings of axe-core on the page as it stands. */
export async function seriousFindings(page) {
  // Evaluated rather than added as a script tag, which the page's policy refuses.
  if (!(await page.evaluate(() => 'axe' in window))) await page.evaluate(axeSource);
  // Colours are read once the opening animations have ended.
  await page.evaluate(() => Promise.all(document.getAnimations().map((animation) => animation.finished)));
  return page.evaluate(async () => {
    const result = await window.axe.run(document, { resultTypes: ['violations'] });
    return result.violations
      .filter((v) => v.impact === 'serious' || v.impact === 'critical')
      .map((v) => `${v.id}: ${v.help} (${v.nodes.map((n) => n.target.join(' ')).slice(0, 3).join(', ')})`);
  });
}

export async function assertNoSeriousFindings(page, where) {
  const found = await seriousFindings(page);
  assert.deepEqual(found, [], `${where}: ${found.join('; ')}`);
}
