// Listens for the undo and redo keys (./history-keys.ts) on the whole page and
// asks the store; when there is nothing to take back or make again it says
// so, in the same place the store says what it undid.
import { useEffect } from 'preact/hooks';
import type { PlanStore } from '../store/plan-store';
import { historyKeyOf, takesTyping } from './history-keys';

export function HistoryKeys({ store }: { store: PlanStore }) {
  useEffect(() => {
    const onKey = (event: KeyboardEvent) => {
      if (event.defaultPrevented || takesTyping(event.target)) return;
      const way = historyKeyOf(event);
      if (!way) return;
      event.preventDefault();
      const done = way === 'undo' ? store.undo() : store.redo();
      if (!done.ok) store.toast(done.error);
    };
    window.addEventListener('keydown', onKey);
    return () => window.removeEventListener('keydown', onKey);
  }, [store]);
  return null;
}
