// Ctrl+Z undoes the last change and Ctrl+Shift+Z or Ctrl+Y redoes it (Cmd on
// a Mac), anywhere on the page except where the keys already mean something:
// inside a field that takes text, they undo and redo the typing.

export type HistoryKey = 'undo' | 'redo';

/** Whether the keys belong to the element: a field that takes typing. */
export function takesTyping(target: EventTarget | null): boolean {
  if (!(target instanceof Element)) return false;
  if (target.closest('textarea, [contenteditable]:not([contenteditable="false"])')) return true;
  if (!(target instanceof HTMLInputElement)) return false;
  const notTyped = ['button', 'checkbox', 'radio', 'range', 'color', 'file', 'submit', 'reset', 'image', 'hidden'];
  return !notTyped.includes(target.type);
}

/** What a key press asks of the history, or null when it asks nothing of it. */
export function historyKeyOf(event: KeyboardEvent): HistoryKey | null {
  if (event.altKey || !(event.ctrlKey || event.metaKey) || event.isComposing) return null;
  const key = event.key.toLowerCase();
  if (key === 'z') return event.shiftKey ? 'redo' : 'undo';
  if (key === 'y' && !event.shiftKey) return 'redo';
  return null;
}
