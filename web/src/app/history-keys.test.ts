import { describe, expect, it } from 'vitest';
import { historyKeyOf, takesTyping } from './history-keys';

describe('the undo and redo keys', () => {
  it.each([
    [{ key: 'z', ctrlKey: true }, 'undo'],
    [{ key: 'z', metaKey: true }, 'undo'],
    [{ key: 'Z', ctrlKey: true, shiftKey: true }, 'redo'],
    [{ key: 'y', ctrlKey: true }, 'redo'],
    [{ key: 'z' }, null],
    [{ key: 'z', ctrlKey: true, altKey: true }, null],
    [{ key: 'y', ctrlKey: true, shiftKey: true }, null],
    [{ key: 'x', ctrlKey: true }, null],
  ])('reads %o as %s', (init, way) => {
    expect(historyKeyOf(new KeyboardEvent('keydown', init))).toBe(way);
  });

  it.each([
    ['<input type="text">', true],
    ['<input>', true],
    ['<input type="number">', true],
    ['<textarea></textarea>', true],
    ['<div contenteditable="true"><span id="in"></span></div>', true],
    ['<input type="checkbox">', false],
    ['<button>Save</button>', false],
    ['<div tabindex="0"></div>', false],
  ])('leaves the keys to %s when it takes typing (%s)', (html, typed) => {
    document.body.innerHTML = html;
    const target = document.getElementById('in') ?? document.body.firstElementChild;
    expect(takesTyping(target)).toBe(typed);
  });
});
