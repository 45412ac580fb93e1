// Short confirmations near the top of the window; they go away by themselves.
import { Check } from 'lucide-preact';
import type { Toast } from '../store/toast';

export function Toasts({ toasts }: { toasts: Toast[] }) {
  return (
    <div class="toasts" role="status" aria-live="polite" data-testid="toasts">
      {toasts.map((toast) => (
        <p key={toast.id} class={`toast toast--${toast.tone}`}>
          {toast.tone === 'good' && <Check class="toast__check" size={16} stroke-width={3} aria-hidden="true" />} {toast.text}
        </p>
      ))}
    </div>
  );
}
