// A text box that saves as the person types. What was typed stays in the box
// through every redraw; the plan's text replaces it only when the plan comes
// to hold something else than what this box last sent (an example pressed,
// an undo), so a keystroke is never lost to a late or repeated view.
import { useRef, useState } from 'preact/hooks';

export function useTypedText(stored: string, save: (text: string) => void): [string, (text: string) => void] {
  const [text, setText] = useState(stored);
  const sent = useRef(stored);
  if (stored !== sent.current) {
    // The plan changed from elsewhere: show what it holds now.
    sent.current = stored;
    if (text !== stored) setText(stored);
  }
  const type = (next: string) => {
    setText(next);
    sent.current = next;
    save(next);
  };
  return [text, type];
}
