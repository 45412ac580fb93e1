// The Me Dos page against the real core: a tick says the points, keeps the
// row in its place for a moment and then lets the list close up; unticking
// from Done takes the points back without a word.
import { act } from 'preact/test-utils';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { testPlan } from '../../checkin/test-plan';
import { coreBuilt } from '../../core/node-core';
import type { PlanStore } from '../../store/plan-store';
import { removePage, showPage } from '../test-page';
import { MeDosPage } from './MeDosPage';
import { tickedRowMs } from './ticked-places';

let root: HTMLElement;
let store: PlanStore;

async function show() {
  window.innerWidth = 1280;
  const plan = testPlan();
  plan.meDos = [
    { id: 'd-a', item: 'Call the bank', due: '2026-12-16', priority: 5, scorecards: ['money'], done: false, createdAt: 1 },
    { id: 'd-b', item: 'Buy stamps', priority: 5, scorecards: [], done: false, createdAt: 2 },
  ];
  ({ root, store } = await showPage(<MeDosPage />, plan));
}

beforeEach(() => {
  vi.useFakeTimers({ toFake: ['setTimeout', 'clearTimeout'] });
});

afterEach(() => {
  removePage(root);
  vi.useRealTimers();
});

const rowItems = () => [...root.querySelectorAll('.medos-panel .medos-row__item')].map((n) => n.textContent);
const press = async (element: Element | null | undefined) => {
  if (!element) throw new Error('Nothing to press.');
  await act(() => (element as HTMLElement).click());
};

describe.skipIf(!coreBuilt())('ticking on the Me Dos page', () => {
  it('keeps a ticked row in place for a moment, then closes up; Done gives it back', async () => {
    await show();
    expect(rowItems()).toEqual(['Call the bank', 'Buy stamps']);
    await press(root.querySelector('.medos-row [role=checkbox]'));
    expect(store.getState().toasts.map((t) => [t.text, t.tone])).toEqual([['Done. 2 points', 'good']]);
    expect(rowItems()).toEqual(['Call the bank', 'Buy stamps']);
    expect(root.querySelector('.medos-row')?.classList.contains('is-done')).toBe(true);

    await act(() => {
      vi.advanceTimersByTime(tickedRowMs - 10);
    });
    expect(rowItems()).toHaveLength(2);
    await act(() => {
      vi.advanceTimersByTime(10);
    });
    expect(rowItems()).toEqual(['Buy stamps']);

    await press([...root.querySelectorAll('button')].find((b) => b.textContent === 'Done 1'));
    expect(rowItems()).toEqual(['Call the bank']);
    await press(root.querySelector('.medos-row [role=checkbox]'));
    expect(store.getState().data.meDos[0]?.done).toBe(false);
    expect(store.getState().data.points).toEqual([]);
    expect(store.getState().toasts).toHaveLength(1);
  });

  it('unticking a row while it is remembered puts it back in its ranked place at once', async () => {
    await show();
    const box = root.querySelector('.medos-row [role=checkbox]');
    await press(box);
    await press(root.querySelector('.medos-row [role=checkbox]'));
    expect(rowItems()).toEqual(['Call the bank', 'Buy stamps']);
    expect(root.querySelector('.medos-row')?.classList.contains('is-done')).toBe(false);
    // The forgotten timer does not take it away later.
    await act(() => {
      vi.advanceTimersByTime(tickedRowMs * 2);
    });
    expect(rowItems()).toEqual(['Call the bank', 'Buy stamps']);
  });
});
