// A bare page for the routes test: the real store and routes, a stand-in
// core, and one button per page that opens the next, all at the same spot.
import { render } from 'preact';
import { useEffect, useState } from 'preact/hooks';
import type { Plan } from '../../src/core/protocol';
import { installClickGuard } from '../../src/routes/click-guard';
import { useDocumentTitle } from '../../src/routes/document-title';
import { firstRoute, followHistory } from '../../src/routes/history';
import { PageAnnouncer } from '../../src/routes/PageAnnouncer';
import { pageTitle } from '../../src/routes/route-table';
import type { RouteName } from '../../src/routes/route';
import { createPlanStore, type StoreState } from '../../src/store/plan-store';

const plan = { goals: [{ id: 'g1', name: 'Run a 5K', scorecardId: 'healthy' }], proposals: [] } as unknown as Plan;
const noCore = { call: () => ({ ok: false as const, error: 'This page has no core.' }) };
const store = createPlanStore(noCore, plan, { window, route: firstRoute(location.hash, false) });
followHistory(window, store);
installClickGuard(window, store);

const next: Partial<Record<RouteName, [RouteName, string?]>> = {
  home: ['medos'],
  medos: ['goal', 'g1'],
  goal: ['settings'],
};

function Page() {
  const [state, setState] = useState<StoreState>(store.getState());
  useEffect(() => store.subscribe(setState), []);
  const { route } = state;
  const title = pageTitle(route, state.data.goals, [{ id: 'healthy', name: 'Healthy Me' }]);
  useDocumentTitle(title);
  const to = next[route.name];
  return (
    <main id="main">
      {to && (
        <button type="button" onClick={() => store.navigate(to[0], to[1])}>
          Next
        </button>
      )}
      <h1>{title}</h1>
      <PageAnnouncer route={route} title={title} />
    </main>
  );
}

render(<Page />, document.getElementById('root')!);
