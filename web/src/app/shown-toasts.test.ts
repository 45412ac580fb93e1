import { describe, expect, it } from 'vitest';
import type { Toast } from '../store/toast';
import { overlaps, shownToasts } from './shown-toasts';

const toast = (id: string, text: string, tone: Toast['tone'] = 'good'): Toast => ({ id, text, tone });

describe('shownToasts', () => {
  it.each<[string, Toast[], string[]]>([
    ['none', [], []],
    ['one', [toast('a', 'Checked in')], ['a']],
    ['five saves in a row read as the newest one', ['a', 'b', 'c', 'd', 'e'].map((id) => toast(id, 'Checked in')), ['e']],
    [
      'the newest two, oldest first',
      [toast('a', 'Saved as a file'), toast('b', 'No file was saved', 'plain'), toast('c', 'Checked in')],
      ['b', 'c'],
    ],
    [
      'the same words in another tone are another toast',
      [toast('a', 'Checked in', 'plain'), toast('b', 'Checked in')],
      ['a', 'b'],
    ],
    [
      'a repeat makes room for an older different one',
      [toast('a', 'Saved as a file'), toast('b', 'Checked in'), toast('c', 'Checked in')],
      ['a', 'c'],
    ],
  ])('%s', (_, toasts, ids) => {
    expect(shownToasts(toasts).map((t) => t.id)).toEqual(ids);
  });
});

describe('overlaps', () => {
  const box = { top: 10, bottom: 50, left: 100, right: 300 };
  it.each([
    [{ top: 40, bottom: 80, left: 250, right: 400 }, true],
    [{ top: 50, bottom: 80, left: 100, right: 300 }, false],
    [{ top: 0, bottom: 60, left: 300, right: 320 }, false],
    [{ top: 0, bottom: 100, left: 0, right: 500 }, true],
  ])('%o: %s', (other, expected) => {
    expect(overlaps(box, other)).toBe(expected);
    expect(overlaps(other, box)).toBe(expected);
  });
});
