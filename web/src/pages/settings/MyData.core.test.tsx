// My data against the real core: one save at a time, what the page says
// after a save, and the text to copy when this page cannot save a file.
import { act } from 'preact/test-utils';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { coreBuilt } from '../../core/node-core';
import { removePage, showPage } from '../test-page';
import { MyData } from './MyData';

const saves = vi.hoisted(() => ({ calls: [] as unknown[][], finish: (_outcome: string) => {} }));
vi.mock('../../platform/save-file', () => ({
  saveFile: (...args: unknown[]) => {
    saves.calls.push(args);
    return new Promise((resolve) => (saves.finish = resolve));
  },
}));

let root: HTMLElement;

async function show() {
  ({ root } = await showPage(<MyData />));
}

const button = (text: string) =>
  [...root.querySelectorAll<HTMLButtonElement>('button')].find((b) => b.textContent?.trim() === text)!;

beforeEach(() => {
  saves.calls = [];
});

afterEach(() => removePage(root));

describe.skipIf(!coreBuilt())('My data', () => {
  it('starts one save for two quick presses, and says where the file went', async () => {
    await show();
    await act(() => {
      button('Export everything (JSON)').click();
      button('Export everything (JSON)').click();
    });
    expect(saves.calls).toHaveLength(1);
    const [name, text, type] = saves.calls[0] as [string, string, string];
    expect([name, type]).toEqual(['lumaro-plan.json', 'application/json']);
    expect(JSON.parse(text).profile.name).toBe('Sam');
    expect(button('Export goals (CSV)').disabled).toBe(true);
    await act(async () => saves.finish('saved'));
    expect(root.querySelector('.data-result')?.textContent).toBe(
      'Saved lumaro-plan.json. Look where your browser keeps downloads.',
    );
    expect(button('Export goals (CSV)').disabled).toBe(false);
  });

  it('offers the text to copy when the page cannot save', async () => {
    await show();
    await act(() => button('Export check-ins (CSV)').click());
    const [, text, type] = saves.calls[0] as [string, string, string];
    expect(type).toBe('text/csv');
    expect(text.startsWith('\ufeffDate,')).toBe(true);
    await act(async () => saves.finish('unavailable'));
    expect(root.textContent).toContain(
      'This page cannot save a file here. Copy the text below and paste it into a file named lumaro-check-ins.csv.',
    );
    const area = root.querySelector<HTMLTextAreaElement>('.data-result textarea')!;
    expect(area.readOnly).toBe(true);
    expect(area.value).toBe(text);
    expect(root.querySelector(`label[for="${area.id}"]`)?.textContent).toBe('The text of lumaro-check-ins.csv');
  });
});
