import { render } from 'preact';
import { useState } from 'preact/hooks';
import { act } from 'preact/test-utils';
import { afterEach, describe, expect, it } from 'vitest';
import { Dialog } from './Dialog';

const root = document.createElement('div');
document.body.appendChild(root);
afterEach(() => act(() => render(null, root)));

function press(key: string) {
  act(() => {
    document.activeElement?.dispatchEvent(new KeyboardEvent('keydown', { key, bubbles: true, cancelable: true }));
  });
}

/** Two buttons that open two dialogs, the second over the first. */
function Stack({ closable = true }: { closable?: boolean }) {
  const [open, setOpen] = useState(0);
  return (
    <>
      <button id="opener" onClick={() => setOpen(1)}>Open</button>
      {open >= 1 && (
        <Dialog title="First" onClose={closable ? () => setOpen(0) : undefined}>
          <button id="inner-opener" onClick={() => setOpen(2)}>Open another</button>
        </Dialog>
      )}
      {open >= 2 && (
        <Dialog title="Second" sub="On top" onClose={() => setOpen(1)}>
          <input id="second-input" />
        </Dialog>
      )}
    </>
  );
}

const titles = () => Array.from(document.querySelectorAll('[role="dialog"] h2')).map((h) => h.textContent);

describe('Dialog', () => {
  it('closes only the top dialog on Escape and gives focus back to each opener', () => {
    act(() => render(<Stack />, root));
    const opener = document.getElementById('opener')!;
    opener.focus();
    act(() => opener.click());
    expect(document.activeElement?.id).toBe('inner-opener');
    act(() => document.getElementById('inner-opener')!.click());
    expect(titles()).toEqual(['First', 'Second']);
    expect(document.activeElement?.id).toBe('second-input');

    press('Escape');
    expect(titles()).toEqual(['First']);
    expect(document.activeElement?.id).toBe('inner-opener');

    press('Escape');
    expect(titles()).toEqual([]);
    expect(document.activeElement).toBe(opener);
  });

  it('hears Escape and Tab as soon as the focus is inside, before the frame after its drawing', () => {
    let closed = 0;
    // Drawn outside act, so only what runs with the drawing itself has run.
    render(
      <Dialog title="Check in" onClose={() => (closed += 1)}>
        <button id="first">First</button>
        <button id="last">Last</button>
      </Dialog>,
      root,
    );
    expect(document.activeElement?.id).toBe('first');
    const key = (name: string, shiftKey = false) =>
      document.activeElement?.dispatchEvent(new KeyboardEvent('keydown', { key: name, shiftKey, bubbles: true, cancelable: true }));
    key('Tab', true);
    expect(document.activeElement?.textContent).not.toBe('First');
    key('Escape');
    expect(closed).toBe(1);
  });

  it('is labelled by its title and described by its sub line', () => {
    act(() => render(<Dialog title="Check in" sub="Three measures are due" onClose={() => {}} />, root));
    const dialog = document.querySelector('[role="dialog"]')!;
    expect(document.getElementById(dialog.getAttribute('aria-labelledby')!)?.textContent).toBe('Check in');
    expect(document.getElementById(dialog.getAttribute('aria-describedby')!)?.textContent).toBe('Three measures are due');
    expect(dialog.getAttribute('aria-modal')).toBe('true');
  });

  it('without a close action has no close button and ignores Escape and the backdrop', () => {
    act(() => render(<Stack closable={false} />, root));
    act(() => document.getElementById('opener')!.click());
    expect(document.querySelector('[aria-label="Close"]')).toBeNull();
    press('Escape');
    act(() => {
      document.querySelector('.dialog-layer')!.dispatchEvent(new MouseEvent('mousedown', { bubbles: true }));
    });
    expect(titles()).toEqual(['First']);
  });

  it('closes on a press on the backdrop but not on one inside the box', () => {
    act(() => render(<Stack />, root));
    act(() => document.getElementById('opener')!.click());
    act(() => {
      document.querySelector('.dialog-box__body')!.dispatchEvent(new MouseEvent('mousedown', { bubbles: true }));
    });
    expect(titles()).toEqual(['First']);
    act(() => {
      document.querySelector('.dialog-layer')!.dispatchEvent(new MouseEvent('mousedown', { bubbles: true }));
    });
    expect(titles()).toEqual([]);
  });
});

describe('Dialog whose opener went away', () => {
  it('gives focus to the page area', () => {
    const main = document.createElement('main');
    main.id = 'main';
    main.tabIndex = -1;
    document.body.append(main);
    act(() => render(<Stack />, root));
    const opener = document.getElementById('opener')!;
    opener.focus();
    act(() => opener.click());
    opener.remove();
    press('Escape');
    expect(document.activeElement).toBe(main);
    main.remove();
  });
});

describe('Dialog beside a question that must be answered', () => {
  it('leaves focus and keys to a modal drawn over it', () => {
    act(() => render(<Stack />, root));
    act(() => document.getElementById('opener')!.click());
    const question = document.createElement('div');
    question.setAttribute('aria-modal', 'true');
    question.innerHTML = '<button id="keep">Keep this plan</button>';
    document.body.append(question);
    const keep = document.getElementById('keep')!;
    act(() => keep.focus());
    expect(document.activeElement).toBe(keep);
    press('Escape');
    expect(titles()).toEqual(['First']);
    question.remove();
  });
});
