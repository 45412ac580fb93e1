// A number between a minus and a plus button, kept within its range.
import { Minus, Plus } from 'lucide-preact';

type Props = {
  value: number;
  min: number;
  max: number;
  /** What the number is; the buttons say "Less …" and "More …". */
  label: string;
  /** The field's spoken name. */
  spoken: string;
  onChange: (value: number) => void;
};

export function Stepper({ value, min, max, label, spoken, onChange }: Props) {
  const keep = (n: number) => Math.min(max, Math.max(min, Math.round(n)));
  return (
    <span class="checkin-stepper">
      <button type="button" aria-label={`Less ${label}`} disabled={value <= min} onClick={() => onChange(keep(value - 1))}>
        <Minus size={16} aria-hidden="true" />
      </button>
      <input
        type="number"
        inputMode="numeric"
        min={min}
        max={max}
        value={value}
        aria-label={spoken}
        onInput={(event) => {
          const typed = Number((event.target as HTMLInputElement).value);
          if ((event.target as HTMLInputElement).value !== '' && Number.isFinite(typed)) onChange(keep(typed));
        }}
      />
      <button type="button" aria-label={`More ${label}`} disabled={value >= max} onClick={() => onChange(keep(value + 1))}>
        <Plus size={16} aria-hidden="true" />
      </button>
    </span>
  );
}
