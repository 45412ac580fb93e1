import { describe, expect, it } from 'vitest';
import { sameFields } from './use-store-select';

describe('sameFields', () => {
  const goals = [{ id: 'g1' }];
  const route = { name: 'home' };
  it.each([
    ['the same value', route, route, true],
    ['records whose fields are each the same value', { route, goals }, { route, goals }, true],
    ['records with one field changed', { route, goals }, { route, goals: [...goals] }, false],
    ['records with a field more', { route }, { route, goals }, false],
    // A list is read by identity: comparing years of check-ins item by item
    // on every change of the store was slower than the redraw it saved.
    ['a copy of a list with the same items', goals, [...goals], false],
    ['a record and null', { route }, null, false],
  ])('%s', (_what, a, b, same) => {
    expect(sameFields<unknown>(a, b)).toBe(same);
  });
});
