// A destructive action that takes two presses: the first asks, a second
// within four seconds acts; left alone it goes back to asking.
import { useEffect, useState } from 'preact/hooks';

export const confirmWindowMs = 4000;

type Props = {
  label: string;
  confirmLabel: string;
  onConfirm: () => void;
  look?: 'danger' | 'quiet';
  class?: string;
};

export function ConfirmButton({ label, confirmLabel, onConfirm, look = 'danger', class: extra }: Props) {
  const [armed, setArmed] = useState(false);
  useEffect(() => {
    if (!armed) return;
    const timer = setTimeout(() => setArmed(false), confirmWindowMs);
    return () => clearTimeout(timer);
  }, [armed]);

  return (
    <button
      type="button"
      class={`button button--small button--${look}${armed ? ' button--armed' : ''}${extra ? ` ${extra}` : ''}`}
      onClick={() => {
        if (!armed) {
          setArmed(true);
          return;
        }
        setArmed(false);
        onConfirm();
      }}
    >
      {armed ? confirmLabel : label}
    </button>
  );
}
