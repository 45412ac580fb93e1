// Keeps an open dialog's top edge where it opened. A centred box whose
// content changes height (a check-in row turning into its saved form) would
// otherwise move every row, and the one under the pointer, by half the
// change; a bottom sheet that shrinks would drop its top the whole way.
import type { RefObject } from 'preact';
import { useLayoutEffect } from 'preact/hooks';

/** Below this width a dialog is a sheet along the bottom edge (see dialog.css). */
export const sheetQuery = '(max-width: 560px)';

/**
 * Where a centred box's top goes when its height changes: where it was,
 * unless the box would then run past the bottom of the room it has; then up
 * just enough, never above the top of that room.
 */
export function steadyTop(pinned: number, height: number, room: { top: number; bottom: number }): number {
  return Math.max(room.top, Math.min(pinned, room.bottom - height));
}

/**
 * Given a box's tallest height so far, the height a sheet keeps: it may grow
 * (its top rises), but it does not shrink while open (its top stays).
 */
export function steadySheetHeight(tallest: number, height: number): number {
  return Math.max(tallest, height);
}

export function useSteadyTop(box: RefObject<HTMLElement | null>): void {
  useLayoutEffect(() => {
    const dialog = box.current;
    const layer = dialog?.parentElement;
    if (!dialog || !layer || typeof ResizeObserver === 'undefined') return;
    const sheet = window.matchMedia?.(sheetQuery);

    let pinned: number | null = null;
    let tallest = 0;
    const release = () => {
      pinned = null;
      tallest = 0;
      layer.style.alignItems = '';
      dialog.style.marginTop = '';
      dialog.style.minHeight = '';
    };
    const keep = () => {
      const style = getComputedStyle(layer);
      const room = { top: parseFloat(style.paddingTop) || 0, bottom: layer.clientHeight - (parseFloat(style.paddingBottom) || 0) };
      if (sheet?.matches) {
        tallest = steadySheetHeight(tallest, dialog.offsetHeight);
        dialog.style.minHeight = `${tallest}px`;
        return;
      }
      // offsetTop is the laid-out place, free of the opening animation's transform.
      const top = steadyTop(pinned ?? dialog.offsetTop, dialog.offsetHeight, room);
      pinned = top;
      layer.style.alignItems = 'start';
      dialog.style.marginTop = `${top - room.top}px`;
    };
    const observer = new ResizeObserver(keep);
    observer.observe(dialog);
    // A new window size centres the box afresh.
    const onResize = () => {
      release();
      keep();
    };
    window.addEventListener('resize', onResize);
    return () => {
      observer.disconnect();
      window.removeEventListener('resize', onResize);
    };
  }, [box]);
}
