// Draws the check-in dialog while the store has one open (`checkInFor`). The
// frame mounts it once, beside the pages. Each opening starts a fresh dialog,
// so nothing of an earlier one (its day, its note, its saves) carries over.
import { useApp, useStoreState } from '../app/app-context';
import { CheckInDialog } from './CheckInDialog';

export function CheckInHost() {
  const { checkInFor } = useStoreState();
  const { core, store } = useApp();
  if (checkInFor === null) return null;
  return (
    <CheckInDialog
      key={checkInFor}
      core={core}
      store={store}
      measureId={checkInFor === 'all' ? null : checkInFor}
    />
  );
}
