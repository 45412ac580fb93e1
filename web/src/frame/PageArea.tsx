// The page area of both layouts: the notices above the page, then the page.
import type { ComponentChildren } from 'preact';
import { useApp, useStoreSelect } from '../app/app-context';
import { Notices } from '../app/Notices';
import { useSubscribed } from '../app/use-subscribed';

export function PageArea({ children }: { children: ComponentChildren }) {
  const { store, saving, boot } = useApp();
  // The notices hang on these two alone; the page below follows the plan itself.
  const { isSample, routeName } = useStoreSelect((state) => ({ isSample: state.data.isSample, routeName: state.route.name }));
  const bootState = useSubscribed(boot, boot.get);
  return (
    <main id="main" class="page-area" tabIndex={-1}>
      <Notices boot={bootState} isSample={isSample} routeName={routeName} store={store} saving={saving} />
      <div class="page-area__page">{children}</div>
    </main>
  );
}
