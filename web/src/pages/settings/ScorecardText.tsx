// A text of a scorecard saved as it is typed. The core puts the built-in
// text back for an empty one, so while the box has the focus it shows what
// is typed, and on leaving it shows what the plan holds.
import { useEffect, useId, useRef, useState } from 'preact/hooks';

type Props = {
  label: string;
  value: string;
  builtIn: string;
  maxLength: number;
  hint?: string;
  onSave: (text: string) => void;
};

export function ScorecardText({ label, value, builtIn, maxLength, hint, onSave }: Props) {
  const id = useId();
  const [text, setText] = useState(value);
  const box = useRef<HTMLInputElement>(null);
  useEffect(() => {
    if (document.activeElement !== box.current) setText(value);
  }, [value]);
  return (
    <div class="field">
      <label for={id}>{label}</label>
      <input
        id={id}
        ref={box}
        type="text"
        value={text}
        maxLength={maxLength}
        aria-describedby={hint ? `${id}-hint` : undefined}
        onInput={(event) => {
          setText(event.currentTarget.value);
          onSave(event.currentTarget.value);
        }}
        onBlur={() => {
          if (text.trim() === '') {
            onSave(builtIn);
            setText(builtIn);
          } else {
            setText(value);
          }
        }}
      />
      {hint && (
        <p class="quiet field__hint" id={`${id}-hint`}>
          {hint}
        </p>
      )}
    </div>
  );
}
