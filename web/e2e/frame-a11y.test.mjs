// The frame passes an accessibility scan at both widths in both themes.
import { assertNoSeriousFindings, openFrame, proposals, store } from './frame-helpers.mjs';

const sizes = { desk: { width: 1280, height: 860 }, phone: { width: 390, height: 844 } };

export const tests = Object.entries(sizes).flatMap(([layout, size]) =>
  ['light', 'dark'].map((theme) => ({
    name: `frame: the ${layout} frame in the ${theme} theme has no serious accessibility finding`,
    async run({ context, url }) {
      const page = await openFrame(context, url, { ...size, colorScheme: theme, hash: '#medos' });
      await store(page, (list) => window.__LUMARO_STORE__.raiseProposals(list), proposals(2));
      await assertNoSeriousFindings(page, `${layout}, ${theme}`);
      if (layout === 'phone') {
        await page.getByRole('button', { name: 'More' }).click();
        await page.getByRole('dialog', { name: 'More' }).waitFor();
        await assertNoSeriousFindings(page, `the More sheet, ${theme}`);
      }
    },
  })),
).concat({
  name: 'frame: the error screen has no serious accessibility finding',
  async run({ context, url }) {
    const page = await openFrame(context, url, { hash: '#medos', options: { failPage: 'medos' } });
    await page.getByRole('heading', { name: 'This screen could not be shown' }).waitFor();
    await assertNoSeriousFindings(page, 'the error screen');
  },
});
