// Short confirmations near the top of the window; they go away by themselves.
// A few at most show at once, and they keep clear of the control in use: when
// they would stand over it, they move to the bottom edge (or back).
import { Check } from 'lucide-preact';
import { useEffect, useLayoutEffect, useMemo, useRef, useState } from 'preact/hooks';
import type { Toast } from '../store/toast';
import { useLatest } from './use-latest';
import { overlaps, shownToasts, type Edge } from './shown-toasts';

/** What counts as a control in use; a press on its icon counts for the control. */
const controls = 'button, input, select, textarea, a[href], [role="button"], [role="checkbox"], [role="radio"], [role="slider"]';

type Props = {
  toasts: Toast[];
  /** "Undo" on a toast that carries it: takes back the last change. */
  onUndo?: (toast: Toast) => void;
};

export function Toasts({ toasts, onUndo }: Props) {
  const shown = useMemo(() => shownToasts(toasts), [toasts]);
  const region = useRef<HTMLDivElement>(null);
  const [edge, setEdge] = useState<Edge>('top');
  // The control last pressed or focused: a touch on a button does not always
  // focus it, and the focus can move (to an undo button) after the press.
  const inUse = useRef<Element | null>(null);
  // Each set of toasts moves at most once, so two controls cannot bounce it.
  const movedFor = useRef<Toast[] | null>(null);

  const keepClear = () => {
    const box = region.current;
    if (!box || shown.length === 0 || movedFor.current === shown) return;
    const control = inUse.current?.isConnected ? inUse.current : document.activeElement?.closest(controls);
    if (!control) return;
    if (!overlaps(box.getBoundingClientRect(), control.getBoundingClientRect())) return;
    movedFor.current = shown;
    setEdge((at) => (at === 'top' ? 'bottom' : 'top'));
  };
  const keepClearRef = useLatest(keepClear);

  useLayoutEffect(() => {
    if (shown.length === 0) {
      movedFor.current = null;
      setEdge('top');
      return;
    }
    // Read in the next frame's callback, still before it paints: by then
    // every part the same change redraws is in the page, so the browser lays
    // it out once for both this reading and the frame, rather than here
    // halfway through the redraw and again for the frame.
    const frame = requestAnimationFrame(() => keepClearRef.current());
    return () => cancelAnimationFrame(frame);
  }, [shown]);

  useEffect(() => {
    const note = (event: Event) => {
      if (!(event.target instanceof Element)) return;
      // A toast's own "Undo" is no control to keep clear of: moving away from
      // it under the press would lose the click.
      if (region.current?.contains(event.target)) return;
      inUse.current = event.target.closest(controls);
      keepClearRef.current();
    };
    document.addEventListener('pointerdown', note, true);
    document.addEventListener('focusin', note, true);
    return () => {
      document.removeEventListener('pointerdown', note, true);
      document.removeEventListener('focusin', note, true);
    };
  }, []);

  return (
    <div ref={region} class={`toasts is-${edge}`} role="status" aria-live="polite" data-testid="toasts">
      {shown.map((toast) => (
        <p key={toast.id} class={`toast toast--${toast.tone}${toast.undo && onUndo ? ' has-undo' : ''}`}>
          {toast.tone === 'good' && <Check class="toast__check" size={16} stroke-width={3} aria-hidden="true" />} {toast.text}
          {toast.undo && onUndo && (
            <button type="button" class="toast__undo" onClick={() => onUndo(toast)}>
              Undo
            </button>
          )}
        </p>
      ))}
    </div>
  );
}
