// Me Notes against the real core: what the composer refuses and keeps, a
// mood taken back, an entry edited in place, the support card, and the phone's
// folded fields and counts.
import { act } from 'preact/test-utils';
import { afterEach, describe, expect, it } from 'vitest';
import { testToday } from '../../checkin/test-plan';
import { coreBuilt } from '../../core/node-core';
import type { PlanStore } from '../../store/plan-store';
import { removePage, showPage } from '../test-page';
import { NotesPage } from './NotesPage';

let root: HTMLElement;

async function show(width = 1280): Promise<PlanStore> {
  window.innerWidth = width;
  window.matchMedia = ((query: string) => ({
    matches: query.includes('max-width: 899px') && width < 900,
    media: query,
    addEventListener() {},
    removeEventListener() {},
  })) as unknown as typeof window.matchMedia;
  const shown = await showPage(<NotesPage />);
  root = shown.root;
  return shown.store;
}

afterEach(() => removePage(root));

const field = <T extends HTMLElement>(selector: string) => root.querySelector<T>(selector)!;
const button = (text: string) =>
  [...root.querySelectorAll<HTMLButtonElement>('button')].find((b) => b.textContent?.trim() === text)!;
const alerts = () => [...root.querySelectorAll('[role="alert"]')].map((a) => a.textContent);

async function type(element: HTMLInputElement | HTMLTextAreaElement, text: string) {
  await act(() => {
    element.value = text;
    element.dispatchEvent(new Event('input', { bubbles: true }));
  });
}

async function press(element: HTMLElement) {
  await act(() => element.click());
}

describe.skipIf(!coreBuilt())('Me Notes', () => {
  it('refuses an empty entry and a link that is no address, and saves nothing', async () => {
    const store = await show();
    expect(root.textContent).toContain('Write your first entry');
    await press(button('Save entry'));
    expect(alerts()).toEqual(['Write a few words first, then save.']);
    await type(field('textarea'), 'Good run today');
    await type(field('input[type="url"]'), 'notes');
    await press(button('Save entry'));
    expect(alerts()).toEqual(['That is not a web address. Try something like example.com/article, or clear the box.']);
    expect(field('input[type="url"]').getAttribute('aria-invalid')).toBe('true');
    expect(store.getState().data.journal).toHaveLength(0);
  });

  it('saves an entry with its goal and link, and a mood chosen twice is none', async () => {
    const store = await show();
    await type(field('textarea'), '  Good run today  ');
    const good = root.querySelectorAll<HTMLInputElement>('.face-picker__input')[3]!;
    await press(good);
    await press(good);
    await act(() => {
      const select = field<HTMLSelectElement>('select');
      select.value = 'g-walk';
      select.dispatchEvent(new Event('change', { bubbles: true }));
    });
    await type(field('input[type="url"]'), 'example.com/article');
    await press(button('Save entry'));
    const [entry] = store.getState().data.journal;
    expect(entry).toMatchObject({ text: 'Good run today', goalId: 'g-walk', link: 'example.com/article', date: testToday });
    expect(entry?.mood).toBeUndefined();
    expect(field<HTMLTextAreaElement>('textarea').value).toBe('');
    const link = field<HTMLAnchorElement>('.journal-entry__link');
    expect(link.getAttribute('href')).toBe('https://example.com/article');
    expect(link.textContent).toBe('example.com/article');
    expect(link.rel).toContain('noreferrer');
    expect(field('.journal-entry__goal').textContent).toBe('Walk more');
    expect(field('.journal-day__heading').textContent).toBe('December 16, 2026 Today');
  });

  it('edits an entry in place, keeping its day, and clears what was emptied', async () => {
    const store = await show();
    store.addJournal({ text: 'First words', link: 'example.com', mood: 2, date: '2026-12-10' });
    await act(() => {});
    await press(button('Edit'));
    const editor = field<HTMLTextAreaElement>('.journal-entry--editing textarea');
    expect(editor.value).toBe('First words');
    await type(editor, 'Better words');
    await type(field('.journal-entry--editing input[type="url"]'), '');
    await press(field('.journal-entry--editing .button--primary'));
    const [entry] = store.getState().data.journal;
    expect(entry).toMatchObject({ text: 'Better words', mood: 2, date: '2026-12-10' });
    expect(entry?.link).toBeUndefined();
    expect(entry?.editedAt).toBeTypeOf('number');
    expect(root.querySelector('.journal-entry--editing')).toBeNull();
  });

  it('shows the support card after a worrying entry, until the page is left', async () => {
    await show();
    await type(field('textarea'), 'Some nights I feel I want to die');
    await press(button('Save entry'));
    expect(root.textContent).toContain('You do not have to carry this alone.');
    await type(field('textarea'), 'A better day');
    await press(button('Save entry'));
    expect(root.textContent).toContain('You do not have to carry this alone.');
    await press(button('Lists'));
    await press(button('Journal'));
    expect(root.textContent).toContain('You do not have to carry this alone.');
  });

  it('folds the goal and link away on the phone and counts entries in the view switch', async () => {
    const store = await show(390);
    expect(root.querySelector('select')).toBeNull();
    expect(button('Journal')).toBeDefined();
    await press(button('Add a goal or a link'));
    expect(root.querySelector('select')).not.toBeNull();
    store.addJournal({ text: 'One' });
    await act(() => {});
    expect(button('Journal 1')).toBeDefined();
    expect(field('h1').className).toBe('visually-hidden');
  });
});
