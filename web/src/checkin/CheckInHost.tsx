// Draws the check-in dialog while the store has one open (`checkInFor`). The
// frame mounts it once, beside the pages. Each opening starts a fresh dialog,
// so nothing of an earlier one (its day, its note, its saves) carries over.
import { useEffect, useRef } from 'preact/hooks';
import { useApp, useStoreSelect } from '../app/app-context';
import { CheckInDialog } from './CheckInDialog';

export function CheckInHost() {
  const checkInFor = useStoreSelect((state) => state.checkInFor);
  const { store } = useApp();
  const wasOpen = useRef(false);

  // The dialog gives the focus back to the button that opened it; a check-in
  // can take that button away (a due row goes once it is checked in), and
  // then the focus goes to the page rather than being lost.
  useEffect(() => {
    if (wasOpen.current && checkInFor === null && document.activeElement === document.body) {
      document.getElementById('main')?.focus();
    }
    wasOpen.current = checkInFor !== null;
  }, [checkInFor]);

  if (checkInFor === null) return null;
  return (
    <CheckInDialog key={checkInFor} store={store} measureId={checkInFor === 'all' ? null : checkInFor} />
  );
}
