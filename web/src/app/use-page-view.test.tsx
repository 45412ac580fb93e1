// A page's view is asked again only when the plan or its arguments change,
// and the sections that read the same keep their identity.
import { render } from 'preact';
import { act } from 'preact/test-utils';
import { afterEach, describe, expect, it } from 'vitest';
import type { Plan, Result } from '../core/protocol';
import { AppContext, type AppServices } from './app-context';
import { keepUnchanged, usePageView } from './use-page-view';

const root = document.createElement('div');
afterEach(() => act(() => render(null, root)));

function setUp() {
  let state = { data: { goals: [] } as unknown as Plan };
  const listeners = new Set<() => void>();
  const store = {
    getState: () => state,
    subscribe: (listener: () => void) => (listeners.add(listener), () => listeners.delete(listener)),
  };
  let answer: Result<unknown> = { ok: true, value: { a: { n: 1 }, b: { n: 2 } } };
  const asked: unknown[] = [];
  const core = { call: (_command: string, args: unknown) => (asked.push(args), answer) };
  const seen: Result<unknown>[] = [];
  function Probe({ followPlan, day }: { followPlan: boolean; day: string }) {
    seen.push(usePageView('checkInRows', { measureIds: ['m1'], day }, { followPlan }));
    return null;
  }
  const draw = (followPlan: boolean, day: string) =>
    act(() =>
      render(
        <AppContext.Provider value={{ core, store } as unknown as AppServices}>
          <Probe followPlan={followPlan} day={day} />
        </AppContext.Provider>,
        root,
      ),
    );
  const changePlan = () =>
    act(() => {
      state = { data: { goals: [] } as unknown as Plan };
      listeners.forEach((listener) => listener());
    });
  // A toast or a new route: the store changes, its plan does not.
  const changeElsewhere = () =>
    act(() => {
      state = { ...state };
      listeners.forEach((listener) => listener());
    });
  const answerWith = (next: Result<unknown>) => (answer = next);
  return { asked, seen, draw, changePlan, changeElsewhere, answerWith };
}

describe('usePageView', () => {
  it('asks again for a new plan or new arguments, not for a new copy of the same arguments', () => {
    const { asked, draw, changePlan } = setUp();
    draw(true, '2026-12-15');
    draw(true, '2026-12-15');
    expect(asked).toHaveLength(1);
    changePlan();
    expect(asked).toHaveLength(2);
    draw(true, '2026-12-14');
    expect(asked).toEqual([
      { measureIds: ['m1'], day: '2026-12-15' },
      { measureIds: ['m1'], day: '2026-12-15' },
      { measureIds: ['m1'], day: '2026-12-14' },
    ]);
  });

  it('asks once per set of arguments when it does not follow the plan', () => {
    const { asked, draw, changePlan } = setUp();
    draw(false, '2026-12-15');
    changePlan();
    expect(asked).toHaveLength(1);
  });

  it('keeps the sections that read the same, and passes the error on', () => {
    const { seen, draw, changePlan, answerWith } = setUp();
    draw(true, '2026-12-15');
    answerWith({ ok: true, value: { a: { n: 1 }, b: { n: 3 } } });
    changePlan();
    const [first, second] = seen.slice(-2) as { ok: true; value: Record<string, unknown> }[];
    expect(second?.value.a).toBe(first?.value.a);
    expect(second?.value.b).toEqual({ n: 3 });
    answerWith({ ok: false, error: 'No plan is open.' });
    changePlan();
    expect(seen.at(-1)).toEqual({ ok: false, error: 'No plan is open.' });
  });

  it('gives the earlier answer itself when every section reads the same, and draws nothing for changes outside the plan', () => {
    const { seen, draw, changePlan, changeElsewhere } = setUp();
    draw(true, '2026-12-15');
    changePlan();
    const [first, second] = seen.slice(-2) as { ok: true; value: unknown }[];
    expect(second?.value).toBe(first?.value);
    const drawn = seen.length;
    changeElsewhere();
    expect(seen).toHaveLength(drawn);
  });
});

describe('keepUnchanged', () => {
  it('leaves lists and plain values as they are', () => {
    expect(keepUnchanged([1, 2], null).view).toEqual([1, 2]);
    expect(keepUnchanged(3, null).view).toBe(3);
  });

  // Each case: the earlier answer, the new one, and which parts of the new
  // answer must be which parts of the earlier one, as "new path = earlier path".
  const kept: [string, unknown, unknown, string[]][] = [
    ['one reading of a list moved', { tiles: [{ id: 'a', r: { s: 1 } }, { id: 'b', r: { s: 2 } }] }, { tiles: [{ id: 'a', r: { s: 1 } }, { id: 'b', r: { s: 3 } }] }, ['tiles.0 = tiles.0']],
    ['a row taken from the middle of a list', { due: [{ m: 1 }, { m: 2 }, { m: 3 }] }, { due: [{ m: 1 }, { m: 3 }] }, ['due.0 = due.0', 'due.1 = due.2']],
    ['a row added at the front', { due: [{ m: 2 }, { m: 3 }] }, { due: [{ m: 1 }, { m: 2 }, { m: 3 }] }, ['due.1 = due.0', 'due.2 = due.1']],
    ['two rows of a ranking that swapped places', { goals: [{ goalId: 'a', rank: 1, r: { s: 1 } }, { goalId: 'b', rank: 2, r: { s: 2 } }, { goalId: 'c', rank: 3, r: { s: 3 } }] }, { goals: [{ goalId: 'b', rank: 1, r: { s: 2 } }, { goalId: 'a', rank: 2, r: { s: 1 } }, { goalId: 'c', rank: 3, r: { s: 3 } }] }, ['goals.0.r = goals.1.r', 'goals.1.r = goals.0.r', 'goals.2 = goals.2']],
    ['a row taken from a named list', { rows: [{ id: 'a', r: { s: 1 } }, { id: 'b', r: { s: 2 } }, { id: 'c', r: { s: 3 } }] }, { rows: [{ id: 'a', r: { s: 1 } }, { id: 'c', r: { s: 3 } }] }, ['rows.0 = rows.0', 'rows.1 = rows.2']],
    ['a field added beside an unchanged one', { a: { n: 1 } }, { a: { n: 1 }, b: 2 }, ['a = a']],
    ['a list that became an object', { a: [1], b: { n: 1 } }, { b: { n: 1 }, a: { 0: 1 } }, ['b = b']],
  ];
  it.each(kept)('keeps what reads the same when %s, and only that', (_, before, next, pairs) => {
    const at = (value: unknown, path: string) =>
      path.split('.').reduce<unknown>((part, key) => (part as Record<string, unknown>)[key], value);
    const view = keepUnchanged(next, keepUnchanged(before, null)).view;
    expect(view).toEqual(next);
    expect(view).not.toBe(before);
    for (const pair of pairs) {
      const [now, then] = pair.split(' = ') as [string, string];
      expect(at(view, now)).toBe(at(before, then));
    }
    // The part that changed (the last field written) is the new answer's own.
    const last = Object.keys(next as object).at(-1)!;
    expect(at(view, last)).not.toBe(at(before, last));
  });

  it('gives the earlier answer itself when nothing in it changed, however deep', () => {
    const before = { a: [{ b: { c: [1, null, 'x'] } }], d: true };
    expect(keepUnchanged(JSON.parse(JSON.stringify(before)), keepUnchanged(before, null)).view).toBe(before);
  });
});
