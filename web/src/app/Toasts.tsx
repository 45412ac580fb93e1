// Short confirmations over the page; they go away by themselves.
import type { Toast } from '../store/toast';

export function Toasts({ toasts }: { toasts: Toast[] }) {
  return (
    <ul class="toasts" role="status" aria-live="polite" data-testid="toasts">
      {toasts.map((toast) => (
        <li key={toast.id} class={`toast toast--${toast.tone}`}>
          {toast.tone === 'good' && <span aria-hidden="true">✓ </span>}
          {toast.text}
        </li>
      ))}
    </ul>
  );
}
