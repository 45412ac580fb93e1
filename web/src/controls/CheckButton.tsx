// A round check button that acts as a checkbox.
import { Check } from 'lucide-preact';

type Props = { checked: boolean; onChange: (checked: boolean) => void; label: string; size?: number };

export function CheckButton({ checked, onChange, label, size = 28 }: Props) {
  return (
    <button
      type="button"
      role="checkbox"
      aria-checked={checked ? 'true' : 'false'}
      aria-label={label}
      class={`check-button${checked ? ' check-button--on' : ''}`}
      style={{ width: `${size}px`, height: `${size}px` }}
      onClick={() => onChange(!checked)}
    >
      <Check size={Math.round(size * 0.6)} stroke-width={3} aria-hidden="true" />
    </button>
  );
}
