import { describe, expect, it } from 'vitest';
import { steadySheetHeight, steadyTop } from './use-steady-top';

describe('steadyTop', () => {
  const room = { top: 24, bottom: 836 };
  it.each([
    ['a box that shrinks keeps its top', 220, 364, 220],
    ['a box that grows and still fits keeps its top', 220, 500, 220],
    ['a box that would run past the bottom goes up just enough', 220, 700, 136],
    ['never above the room', 220, 900, 24],
  ])('%s', (_, pinned, height, top) => {
    expect(steadyTop(pinned, height, room)).toBe(top);
  });
});

describe('steadySheetHeight', () => {
  it.each([
    [0, 500, 500],
    [500, 371, 500],
    [500, 520, 520],
  ])('tallest %i, now %i: keeps %i', (tallest, height, kept) => {
    expect(steadySheetHeight(tallest, height)).toBe(kept);
  });
});
