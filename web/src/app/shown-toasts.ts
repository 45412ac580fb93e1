// Which toasts are on screen, and at which edge of the window: a few at most,
// the newest first to stay, and never over the control the user is on.
import type { Toast } from '../store/toast';

/** More than this and they stand over whatever the user is doing. */
export const toastsAtOnce = 2;

/**
 * The newest toasts, oldest first, at most `limit`. A toast that says what a
 * newer one says goes: five saves in a row read as one "Checked in".
 */
export function shownToasts(toasts: readonly Toast[], limit = toastsAtOnce): Toast[] {
  const kept: Toast[] = [];
  for (let i = toasts.length - 1; i >= 0 && kept.length < limit; i -= 1) {
    const toast = toasts[i]!;
    if (!kept.some((newer) => newer.text === toast.text && newer.tone === toast.tone)) kept.push(toast);
  }
  return kept.reverse();
}

export type Edge = 'top' | 'bottom';
export type Box = { top: number; bottom: number; left: number; right: number };

export function overlaps(a: Box, b: Box): boolean {
  return a.top < b.bottom && b.top < a.bottom && a.left < b.right && b.left < a.right;
}
