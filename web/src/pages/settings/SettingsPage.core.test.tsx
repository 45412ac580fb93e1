// Settings against the real core: the business-terms switch and the
// dictionary, the scorecard editor's saves and refusals, and the points.
import { act } from 'preact/test-utils';
import { afterEach, describe, expect, it } from 'vitest';
import { testPlan } from '../../checkin/test-plan';
import { coreBuilt } from '../../core/node-core';
import type { Plan } from '../../core/protocol';
import { removePage, showPage, type ShownPage } from '../test-page';
import { SettingsPage } from './SettingsPage';
import { WordsSection } from './WordsSection';

let shown: ShownPage;
afterEach(() => removePage(shown.root));

const buttonNamed = (root: HTMLElement, text: string) =>
  [...root.querySelectorAll<HTMLButtonElement>('button')].find((b) => b.textContent?.trim() === text);
const toasts = () => shown.store.getState().toasts.map((toast) => toast.text);
const editor = (index: number) => shown.root.querySelectorAll<HTMLElement>('.scorecard-editor')[index]!;

function type(input: HTMLInputElement, text: string) {
  input.value = text;
  input.dispatchEvent(new Event('input', { bubbles: true }));
}

async function addArea(card: HTMLElement, text: string) {
  await act(() => type(card.querySelector<HTMLInputElement>('input[placeholder="Add an area"]')!, text));
  await act(() => {
    card.querySelector('form')!.dispatchEvent(new Event('submit', { bubbles: true, cancelable: true }));
  });
}

describe.skipIf(!coreBuilt())('Settings', () => {
  it('switches business terms for every label at once, and the preview says so', async () => {
    shown = await showPage(<SettingsPage />);
    const toggle = shown.root.querySelector<HTMLButtonElement>('[role=switch]')!;
    const preview = () => shown.root.querySelector('.words-preview')!.textContent;
    expect(toggle.getAttribute('aria-checked')).toBe('false');
    expect(preview()).toBe("Now showing everyday words:GoalHow I'll knowMe Action");
    await act(() => toggle.click());
    expect(shown.store.getState().data.settings.businessTerms).toBe(true);
    expect(toggle.textContent).toContain('On');
    expect(preview()).toBe("Now showing both:Goal (Objective)How I'll know (Measure or KPI)Me Action (Initiative)");
    expect(shown.root.querySelectorAll('.dictionary tbody tr')).toHaveLength(24);
  });

  it('folds the dictionary away in the compact form and names how many words it holds', async () => {
    shown = await showPage(<WordsSection compact />);
    expect(shown.root.querySelector('.dictionary')).toBeNull();
    await act(() => buttonNamed(shown.root, 'See all 24 words')!.click());
    const rows = shown.root.querySelectorAll('.dictionary tbody tr');
    expect(rows).toHaveLength(24);
    expect(rows[0]!.querySelector('th')!.textContent).toBe('My Vision');
    expect(buttonNamed(shown.root, 'Hide the words')).toBeDefined();
  });

  it('saves a name as it is typed and puts the built-in one back when left empty', async () => {
    shown = await showPage(<SettingsPage />);
    const name = editor(2).querySelector<HTMLInputElement>('input[type=text]')!;
    await act(() => {
      name.focus();
      type(name, 'God and Me');
    });
    expect(shown.store.getState().data.scorecards?.money?.name).toBe('God and Me');
    expect(editor(2).querySelector('h3')!.textContent).toBe('God and Me');
    expect(editor(2).textContent).toContain('Yours');
    await act(() => type(name, '   '));
    // While typing the box keeps what is typed, though the plan is back to its own.
    expect(name.value).toBe('   ');
    await act(() => {
      name.blur();
    });
    expect(name.value).toBe('Money and Me');
    expect(shown.store.getState().data.scorecards).toBeUndefined();
  });

  it.each([
    ['an area that differs only in case', ['spend'], 'spend is already an area of Money and Me'],
    ['a sixth area', ['Give', 'Invest', 'Borrow'], 'A scorecard keeps at most 5 areas'],
  ])('refuses %s with a toast and changes nothing', async (_case, typed, toast) => {
    shown = await showPage(<SettingsPage />);
    for (const text of typed.slice(0, -1)) await addArea(editor(2), text);
    const before = shown.store.getState().data;
    await addArea(editor(2), typed.at(-1)!);
    expect(toasts()).toContain(toast);
    expect(shown.store.getState().data).toBe(before);
  });

  it('refuses to remove the last area, and goes back to the built-in scorecard', async () => {
    const plan: Plan = { ...testPlan(), scorecards: { better: { name: 'Faith', question: 'Am I close?', areas: ['Pray'], hue: 'plum' } } };
    shown = await showPage(<SettingsPage />, plan);
    await act(() => editor(3).querySelector<HTMLButtonElement>('[aria-label="Remove the area Pray"]')!.click());
    expect(toasts()).toContain('A scorecard keeps at least one area');
    expect(shown.store.getState().data.scorecards?.better?.areas).toEqual(['Pray']);
    await act(() => buttonNamed(editor(3), 'Back to A Better Me')!.click());
    expect(shown.store.getState().data.scorecards).toBeUndefined();
    expect(editor(3).querySelector('h3')!.textContent).toBe('A Better Me');
    expect(buttonNamed(editor(3), 'Back to A Better Me')).toBeUndefined();
  });

  it('labels a single points entry "Latest", with "point so far" for a total of one', async () => {
    const plan: Plan = { ...testPlan(), points: [{ id: 'p1', reason: 'Check-in', amount: 1, at: 1765800000000 }] };
    shown = await showPage(<SettingsPage />, plan);
    const points = shown.root.querySelector('[aria-labelledby="settings-points"]')!;
    expect(points.querySelector('.points-total')!.textContent).toBe('1 point so far');
    expect(points.querySelector('#settings-points-latest')!.textContent).toBe('Latest');
    expect(points.querySelector('.points-lines li')!.textContent).toContain('+1');
  });
});
