// Draws the Me Do form while the store has one open (`meDoForm`). The root
// mounts it once, beside the check-in dialog; each opening starts afresh.
import { useEffect, useRef } from 'preact/hooks';
import { useApp, useStoreSelect } from '../../app/app-context';
import { MeDoFormDialog } from './MeDoFormDialog';

export function MeDoFormHost() {
  const meDoForm = useStoreSelect((state) => state.meDoForm);
  const { store } = useApp();
  const wasOpen = useRef(false);

  // Removing a Me Do takes away the row whose button opened the form; the
  // focus then goes to the page rather than being lost.
  useEffect(() => {
    if (wasOpen.current && meDoForm === null && document.activeElement === document.body) {
      document.getElementById('main')?.focus();
    }
    wasOpen.current = meDoForm !== null;
  }, [meDoForm]);

  if (meDoForm === null) return null;
  return <MeDoFormDialog key={meDoForm.id ?? ''} meDoId={meDoForm.id} onClose={() => store.closeMeDoForm()} />;
}
