import { render } from 'preact';
import { act } from 'preact/test-utils';
import { afterEach, describe, expect, it, vi } from 'vitest';
import type { Plan } from '../core/protocol';
import { App } from './App';
import { fakeCore, readyCore, reading, sampleOverview, type FakeCore } from './fake-core';
import fixturePlan from './fixture-plan.json';

const plan = fixturePlan as unknown as Plan;
let root: HTMLElement;

/** Lets pending promise chains run to their end. */
const settle = () => new Promise<void>((resolve) => setTimeout(resolve, 0));

async function show(core: FakeCore) {
  root = document.createElement('div');
  document.body.append(root);
  await act(async () => {
    render(<App core={core} options={{}} />, root);
  });
  await act(settle);
  return root;
}

afterEach(() => {
  render(null, root);
  localStorage.clear();
  root.remove();
  delete window.__LUMARO_SHELL__;
  vi.restoreAllMocks();
});

describe('the overview screen', () => {
  it('shows the plan and each scorecard as the core reads them', async () => {
    const page = await show(readyCore(plan));

    expect(page.querySelector('h1')?.textContent).toBe('How am I doing');
    expect(page.querySelector('[data-testid=plan-score]')?.textContent).toBe('72%');
    const tiles = [...page.querySelectorAll('article.scorecard')];
    expect(tiles.map((t) => t.querySelector('h3')?.textContent)).toEqual([
      'Healthy Me',
      'Me and People',
      'Money and Me',
      'A Better Me',
    ]);
    expect(tiles[2]?.textContent).toContain('Off course · Time to adjust the route');
    expect(tiles[3]?.querySelector('svg.face')?.getAttribute('data-face')).toBe('none');
  });

  it('shows text from the plan as text, never as markup', async () => {
    const named = { ...sampleOverview.scorecards[0]!, name: '<img src=x onerror=alert(1)>Body', question: '<b>Why?</b>' };
    const overview = { ...sampleOverview, scorecards: [named], plan: reading('good', '<i>Good</i>', 'Close', '72%') };
    const page = await show(readyCore(plan, overview));

    expect(page.querySelector('img, b, i')).toBeNull();
    expect(page.querySelector('article h3')?.textContent).toBe('<img src=x onerror=alert(1)>Body');
    expect(page.textContent).toContain('<i>Good</i>');
  });

  it('says in words when the core cannot start', async () => {
    const page = await show(fakeCore({}, { ok: false, error: 'The core was not built into this page.' }));

    expect(page.querySelector('[role=alert]')?.textContent).toBe(
      'Lumaro could not start its engine. The core was not built into this page.',
    );
    expect(page.querySelector('article')).toBeNull();
    expect(page.querySelector('button')).toBeNull();
  });

  it.each([
    ['saved', () => Promise.resolve('/home/sam/Downloads/lumaro-plan.json'), 'Saved.'],
    ['refused', () => Promise.reject(new Error('No room left on the disk')), 'Could not save the file.'],
  ])('saves the plan through the shell and says when it was %s', async (_, invoke, message) => {
    const spy = vi.fn(invoke);
    window.__LUMARO_SHELL__ = { invoke: spy };
    const page = await show(readyCore(plan));
    const status = page.querySelector('.save-plan [role=status]');
    expect(status?.getAttribute('aria-live')).toBe('polite');
    expect(status?.textContent).toBe('');

    await act(async () => {
      page.querySelector<HTMLButtonElement>('.save-plan button')?.click();
      await settle();
    });

    expect(status?.textContent).toBe(message);
    const [command, args] = spy.mock.calls[0] as unknown as [string, { filename: string; contents: string }];
    expect(command).toBe('save_to_downloads');
    expect(args.filename).toBe('lumaro-plan.json');
    expect(JSON.parse(args.contents)).toEqual({ ...plan, isSample: true });
  });
});
