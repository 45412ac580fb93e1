// The page area of both layouts: the notices above the page, then the page.
import type { ComponentChildren } from 'preact';
import { useApp, useStoreState } from '../app/app-context';
import { Notices } from '../app/Notices';
import { useSubscribed } from '../app/use-subscribed';

export function PageArea({ children }: { children: ComponentChildren }) {
  const { store, saving, boot } = useApp();
  const state = useStoreState();
  const bootState = useSubscribed(boot, boot.get);
  return (
    <main id="main" class="page-area" tabIndex={-1}>
      <Notices boot={bootState} plan={state.data} routeName={state.route.name} store={store} saving={saving} />
      <div class="page-area__page">{children}</div>
    </main>
  );
}
