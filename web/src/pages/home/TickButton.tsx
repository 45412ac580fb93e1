// A round tick for a Me Do or a habit: a checkbox spoken with its label.
import { Check } from 'lucide-preact';

type Props = { label: string; checked: boolean; onToggle: () => void };

export function TickButton({ label, checked, onToggle }: Props) {
  return (
    <button type="button" role="checkbox" aria-checked={checked} aria-label={label} class="home-tick" onClick={onToggle}>
      {checked && <Check size={16} strokeWidth={3} aria-hidden="true" />}
    </button>
  );
}
