// A number with a minus and a plus button; values stay between min and max.
import { Minus, Plus } from 'lucide-preact';
import { useEffect, useState } from 'preact/hooks';
import { heldNumber, stepped, typedNumber } from './number-stepper';

type Props = {
  value: number;
  onChange: (value: number) => void;
  min?: number;
  max?: number;
  step?: number;
  label: string;
  unit?: string;
};

export function NumberStepper({ value, onChange, min = 0, max = 1_000_000, step = 1, label, unit }: Props) {
  const limits = { min, max };
  const shown = heldNumber(value, { min: -Infinity, max: Infinity });
  // The text being typed is kept as typed; the number it holds goes out at once.
  const [text, setText] = useState(String(shown));
  useEffect(() => {
    if (typedNumber(text) !== shown) setText(String(shown));
  }, [shown]);

  const send = (next: number) => {
    const held = heldNumber(next, limits);
    onChange(held);
    return held;
  };

  return (
    <div class="stepper">
      <button type="button" class="icon-button stepper__button" aria-label={`Less ${label}`} onClick={() => setText(String(send(stepped(shown, step, -1, limits))))}>
        <Minus size={18} aria-hidden="true" />
      </button>
      <input
        class="stepper__input"
        type="text"
        inputMode="decimal"
        aria-label={label}
        value={text}
        onInput={(event) => {
          const typed = event.currentTarget.value;
          setText(typed);
          send(typedNumber(typed));
        }}
        onBlur={() => setText(String(heldNumber(typedNumber(text), limits)))}
      />
      {unit && <span class="stepper__unit">{unit}</span>}
      <button type="button" class="icon-button stepper__button" aria-label={`More ${label}`} onClick={() => setText(String(send(stepped(shown, step, 1, limits))))}>
        <Plus size={18} aria-hidden="true" />
      </button>
    </div>
  );
}
