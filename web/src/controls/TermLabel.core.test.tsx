// A term in everyday words, with the business term when the plan asks, and
// its note opened and closed without closing what holds it.
import { render } from 'preact';
import { act } from 'preact/test-utils';
import { afterEach, beforeAll, describe, expect, it } from 'vitest';
import { AppContext, type AppServices } from '../app/app-context';
import { accessTo } from '../core/core';
import { coreBuilt, startNodeCore } from '../core/node-core';
import type { CoreModule } from '../core/wasm-module';
import { TermLabel } from './TermLabel';

let module: CoreModule;
beforeAll(async () => {
  if (!coreBuilt()) return;
  const started = await startNodeCore();
  if (!started.ok) throw new Error(started.error);
  module = started.value;
});

const root = document.createElement('div');
document.body.append(root);
afterEach(() => act(() => render(null, root)));

function show(label: preact.ComponentChildren, businessTerms: boolean, core = accessTo(module)) {
  const state = { data: { settings: { businessTerms } } };
  const services = {
    core,
    store: { getState: () => state, subscribe: () => () => {} },
  } as unknown as AppServices;
  act(() => render(<AppContext.Provider value={services}>{label}</AppContext.Provider>, root));
  return root;
}

describe.skipIf(!coreBuilt())('TermLabel', () => {
  it.each([
    [{ term: 'scorecard', lower: true }, false, 'a Me'],
    [{ term: 'scorecard', lower: true }, true, 'a Me (Perspective)'],
    [{ term: 'measure' }, true, "How I'll know (Measure or KPI)"],
    [{ term: 'goal', plural: true }, true, 'Goals (Objectives)'],
    [{ term: 'no-such-term' }, true, ''],
  ])('%j with business terms %s reads %j', (props, businessTerms, text) => {
    expect(show(<TermLabel {...props} />, businessTerms).textContent).toBe(text);
  });

  it('opens its note on a press, and Escape closes the note without reaching what holds it', () => {
    let heard = 0;
    document.addEventListener('keydown', () => (heard += 1));
    show(<TermLabel term="rank" explain />, false);
    const button = root.querySelector('button')!;
    const note = root.querySelector<HTMLElement>('[role=note]')!;
    expect(note.hidden).toBe(true);
    act(() => button.click());
    expect(button.getAttribute('aria-expanded')).toBe('true');
    expect(note.textContent).toBe(
      'Rank How much a goal matters next to your other goals. Rank 1 counts the most in the score. In business terms: Weight. Example: Rank 1 of 6',
    );
    act(() => {
      button.dispatchEvent(new KeyboardEvent('keydown', { key: 'Escape', bubbles: true, cancelable: true }));
    });
    expect(note.hidden).toBe(true);
    expect(heard).toBe(0);
  });

  it('asks the core for the vocabulary once, however many labels a page holds', () => {
    const core = accessTo(module);
    const asked: string[] = [];
    const call = core.call;
    core.call = ((command, args) => {
      asked.push(command);
      return call(command, args);
    }) as typeof core.call;
    const terms = ['goal', 'measure', 'action', 'area', 'rank', 'why'];
    show(<>{terms.map((term) => <TermLabel key={term} term={term} />)}</>, true, core);
    show(<>{terms.map((term) => <TermLabel key={term} term={term} lower />)}</>, false, core);
    expect(asked.filter((command) => command === 'vocabulary')).toHaveLength(1);
    expect(root.textContent).toBe("goalhow I'll knowme Actionarearankmy why");
  });
});
