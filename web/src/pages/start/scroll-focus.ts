// Where the page scrolls and what takes the focus when a step or a
// sub-page changes: the top of the window and of the main area, or an
// anchor scrolled to the top and focused.

const fields = 'input, textarea, button, select';

export function scrollToTop(): void {
  window.scrollTo?.(0, 0);
  document.getElementById('main')?.scrollTo?.(0, 0);
}

/** The element itself when it takes focus, else its first field or button. */
export function focusTarget(element: HTMLElement): HTMLElement | null {
  if (element.matches(`${fields}, [tabindex]`)) return element;
  return element.querySelector<HTMLElement>(fields);
}

/** On the next frame: the anchor at the top of the view, focused without scrolling again. */
export function showAnchor(id: string): void {
  requestAnimationFrame(() => {
    const element = document.getElementById(id);
    if (!element) return;
    element.scrollIntoView?.({ block: 'start' });
    focusTarget(element)?.focus({ preventScroll: true });
  });
}
