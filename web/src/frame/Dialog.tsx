/**
 * A modal dialog over a dimmed backdrop; every dialog of the app is drawn with it.
 *
 * Props:
 * - `title`: the heading (level 2); the dialog is labelled by it.
 * - `sub` (optional): a line under the title; the dialog is described by it.
 * - `children`: the body, scrolling inside the dialog when long.
 * - `footer` (optional): buttons and the like, kept at the bottom.
 * - `wide` (optional): 760 px at most instead of 560 px.
 * - `onClose` (optional): called by the close button, Escape and a press on the
 *   backdrop. Without it the dialog has no close button and ignores all three
 *   (for questions that must be answered).
 * - `role` (optional): 'dialog' (default) or 'alertdialog'.
 * - `class` (optional): an extra class on the dialog box, for its own styles.
 *
 * Behaviour: on opening, focus goes to the first element marked `autofocus`
 * (or `data-autofocus`); else, on a touch screen, to the first button with
 * words; else to the first input, text area, select or button with words; else
 * to the dialog itself. Tab and Shift+Tab cycle inside. Dialogs stack: only the
 * one opened last answers Escape and Tab. On closing, focus goes back to the
 * element that had it before, or to the page area (`#main`) when that element
 * is gone. Up to 560 px wide screens it is a bottom sheet. Once open, its top
 * edge stays put while its content changes height (`use-steady-top.ts`).
 */
import type { ComponentChildren } from 'preact';
import { createPortal } from 'preact';
import { X } from 'lucide-preact';
import { useId, useLayoutEffect, useRef, useState } from 'preact/hooks';
import { firstFocus, focusableIn, nextInCycle } from './dialog-focus';
import { useLatest } from '../app/use-latest';
import { useSteadyTop } from './use-steady-top';
import './dialog.css';

export type DialogProps = {
  title: ComponentChildren;
  sub?: ComponentChildren;
  children?: ComponentChildren;
  footer?: ComponentChildren;
  wide?: boolean;
  onClose?: () => void;
  role?: 'dialog' | 'alertdialog';
  class?: string;
};

/** Marks each open dialog's own host element; the last one in the document is the top. */
const hostAttribute = 'data-dialog-host';

export function Dialog({ title, sub, children, footer, wide = false, onClose, role = 'dialog', class: extra }: DialogProps) {
  const id = useId();
  const titleId = `${id}-title`;
  const subId = `${id}-sub`;
  // Each dialog gets its own host at the end of <body>, so document order is opening order.
  const [host] = useState(() => {
    const element = document.createElement('div');
    element.setAttribute(hostAttribute, '');
    return element;
  });
  const box = useRef<HTMLDivElement>(null);
  const closeRef = useLatest(onClose);

  useLayoutEffect(() => {
    const opener = document.activeElement instanceof HTMLElement ? document.activeElement : null;
    document.body.appendChild(host);
    const dialog = box.current;
    if (dialog) (firstFocus(dialog, coarsePointer()) ?? dialog).focus();
    return () => {
      host.remove();
      // An opener that went away with the dialog (a page that changed) leaves
      // focus with the page area rather than nowhere.
      if (opener?.isConnected) opener.focus();
      else document.getElementById('main')?.focus();
    };
  }, [host]);

  useSteadyTop(box);

  // Set up with the drawing, as the focus is: a key pressed in the moment
  // before the frame after it is the dialog's too.
  useLayoutEffect(() => {
    const isTop = () => {
      const hosts = document.querySelectorAll(`[${hostAttribute}]`);
      return hosts[hosts.length - 1] === host;
    };
    // A question drawn over every dialog (the choice between two plans) keeps
    // its own focus; this dialog leaves it alone.
    const inOtherModal = (node: EventTarget | null) =>
      node instanceof Element && !host.contains(node) && node.closest('[aria-modal="true"]') !== null;
    const onKey = (event: KeyboardEvent) => {
      const dialog = box.current;
      if (!dialog || !isTop() || event.defaultPrevented || inOtherModal(document.activeElement)) return;
      if (event.key === 'Escape' && closeRef.current) {
        event.preventDefault();
        event.stopPropagation();
        closeRef.current();
      } else if (event.key === 'Tab') {
        event.preventDefault();
        const active = document.activeElement;
        const target = nextInCycle(focusableIn(dialog), active instanceof HTMLElement ? active : null, event.shiftKey);
        (target ?? dialog).focus();
      }
    };
    // Focus that escapes the top dialog (a click on the page behind, a screen
    // reader's virtual cursor) is brought back into it.
    const onFocusIn = (event: FocusEvent) => {
      const dialog = box.current;
      if (!dialog || !isTop() || !(event.target instanceof Node) || host.contains(event.target) || inOtherModal(event.target)) return;
      (firstFocus(dialog, false) ?? dialog).focus();
    };
    document.addEventListener('keydown', onKey);
    document.addEventListener('focusin', onFocusIn);
    return () => {
      document.removeEventListener('keydown', onKey);
      document.removeEventListener('focusin', onFocusIn);
    };
  }, [host]);

  const onBackdropDown = (event: MouseEvent) => {
    if (event.target === event.currentTarget) closeRef.current?.();
  };

  return createPortal(
    <div class="dialog-layer" onMouseDown={onBackdropDown}>
      <div
        ref={box}
        class={`dialog-box${wide ? ' dialog-box--wide' : ''}${extra ? ` ${extra}` : ''}`}
        role={role}
        aria-modal="true"
        aria-labelledby={titleId}
        aria-describedby={sub === undefined ? undefined : subId}
        tabIndex={-1}
      >
        <header class="dialog-box__head">
          <div class="dialog-box__titles">
            <h2 id={titleId} class="dialog-box__title">
              {title}
            </h2>
            {sub !== undefined && (
              <p id={subId} class="dialog-box__sub">
                {sub}
              </p>
            )}
          </div>
          {onClose && (
            <button type="button" class="icon-button dialog-box__close" aria-label="Close" onClick={() => onClose()}>
              <X size={20} aria-hidden="true" />
            </button>
          )}
        </header>
        <div class="dialog-box__body">{children}</div>
        {footer !== undefined && <footer class="dialog-box__foot">{footer}</footer>}
      </div>
    </div>,
    host,
  );
}

function coarsePointer(): boolean {
  return typeof window.matchMedia === 'function' && window.matchMedia('(pointer: coarse)').matches;
}
