// Where focus goes inside a dialog: which elements take it, which comes first
// on opening, and which is next on Tab.

const focusableSelector = [
  'a[href]',
  'button:not([disabled])',
  'input:not([disabled]):not([type="hidden"])',
  'select:not([disabled])',
  'textarea:not([disabled])',
  '[tabindex]:not([tabindex="-1"])',
].join(',');

/** An element is drawn when it has a box; hidden ones and those in closed parts have none. */
function isShown(element: HTMLElement): boolean {
  return element.getClientRects().length > 0 || element === document.activeElement;
}

/** A button drawn only as an icon (its name comes from aria-label). */
export function isIconButton(element: Element): boolean {
  return element.tagName === 'BUTTON' && (element.textContent ?? '').trim() === '';
}

/**
 * The visible elements Tab reaches inside `root`, in document order. A radio
 * group counts once, at its checked stop (or its first), as the browser does.
 */
export function focusableIn(root: HTMLElement): HTMLElement[] {
  const all = Array.from(root.querySelectorAll<HTMLElement>(focusableSelector)).filter(
    (element) => element.getAttribute('tabindex') !== '-1' && isShown(element),
  );
  const groupsSeen = new Set<string>();
  return all.filter((element) => {
    if (!(element instanceof HTMLInputElement) || element.type !== 'radio' || element.name === '') return true;
    const group = element.name;
    const stops = all.filter((other) => other instanceof HTMLInputElement && other.type === 'radio' && other.name === group) as HTMLInputElement[];
    const chosen = stops.find((stop) => stop.checked) ?? stops[0];
    if (groupsSeen.has(group) || element !== chosen) return false;
    groupsSeen.add(group);
    return true;
  });
}

/** The element that takes focus when the dialog opens, or null for the dialog itself. */
export function firstFocus(root: HTMLElement, coarsePointer: boolean): HTMLElement | null {
  const marked = root.querySelector<HTMLElement>('[autofocus], [data-autofocus]');
  if (marked) return marked;
  const reachable = focusableIn(root);
  if (coarsePointer) {
    const button = reachable.find((element) => element.tagName === 'BUTTON' && !isIconButton(element));
    if (button) return button;
  }
  return (
    reachable.find((element) => {
      const tag = element.tagName;
      if (tag === 'INPUT' || tag === 'TEXTAREA' || tag === 'SELECT') return true;
      return tag === 'BUTTON' && !isIconButton(element);
    }) ?? null
  );
}

/**
 * The element Tab (or Shift+Tab) moves to from `current`, wrapping at both
 * ends; from outside the list it enters at the start (or the end). Null when
 * nothing in the dialog takes focus.
 */
export function nextInCycle(items: HTMLElement[], current: HTMLElement | null, backwards: boolean): HTMLElement | null {
  if (items.length === 0) return null;
  const last = items.length - 1;
  const at = current ? items.indexOf(current) : -1;
  if (at !== -1) return items[backwards ? (at === 0 ? last : at - 1) : at === last ? 0 : at + 1]!;
  // Focus on something Tab does not reach (the dialog box, a radio stop not
  // chosen, the page behind): move on from where it sits in the document.
  if (current === null) return backwards ? items[last]! : items[0]!;
  const after = (item: HTMLElement) => (current.compareDocumentPosition(item) & Node.DOCUMENT_POSITION_FOLLOWING) !== 0;
  if (backwards) return [...items].reverse().find((item) => !after(item) && !item.contains(current)) ?? items[last]!;
  return items.find((item) => after(item) && !current.contains(item)) ?? items[0]!;
}
