// The page: starts the core and the plan, then shows the notices about
// keeping the plan, any open choice, and how the store's plan is doing.
import { useEffect, useMemo, useState } from 'preact/hooks';
import './notices.css';
import type { Result } from '../core/protocol';
import { ChoiceDialog } from './ChoiceDialog';
import { Logo } from './Logo';
import { Notices } from './Notices';
import { SavePlanButton } from './SavePlanButton';
import { ScorecardTile } from './ScorecardTile';
import { ScoreSummary } from './ScoreSummary';
import { startPage, type CoreAccess, type Started } from './start';
import type { StartOptions } from './start-options';
import { Toasts } from './Toasts';
import { useSubscribed } from './use-subscribed';

type Props = { core: CoreAccess; options: StartOptions; start?: typeof startPage };

export function App({ core, options, start = startPage }: Props) {
  const [state, setState] = useState<Result<Started> | null>(null);

  useEffect(() => {
    let live = true;
    start(core, options).then((result) => live && setState(result));
    return () => {
      live = false;
    };
  }, [core, options, start]);

  return (
    <div class="app">
      <header class="topbar">
        <Logo size={44} title="" />
        <span class="topbar__name">Lumaro</span>
      </header>
      {state?.ok ? (
        <Running core={core} started={state.value} />
      ) : (
        <main class="page" id="main">
          <h1>How am I doing</h1>
          {state === null && <p class="quiet" role="status">Opening your plan…</p>}
          {state !== null && !state.ok && (
            <div class="notice" role="alert">
              <p>{state.error}</p>
            </div>
          )}
        </main>
      )}
    </div>
  );
}

function Running({ core, started }: { core: CoreAccess; started: Started }) {
  const { store, saving, boot } = started;
  const storeState = useSubscribed(store, store.getState);
  const bootState = useSubscribed(boot, boot.get);
  const plan = storeState.data;
  // The core holds the store's plan; ask it again whenever the plan changes.
  const overview = useMemo(() => core.call('overview', {}), [core, plan]);

  return (
    <>
      <Notices boot={bootState} plan={plan} routeName={storeState.route.name} store={store} saving={saving} />
      <main class="page" id="main">
        <h1>How am I doing</h1>
        {overview.ok ? (
          <>
            <ScoreSummary reading={overview.value.plan} />
            <section aria-labelledby="scorecards-title">
              <h2 id="scorecards-title" class="eyebrow">My four scorecards</h2>
              <ul class="scorecards">
                {overview.value.scorecards.map((card) => (
                  <li key={card.id}>
                    <ScorecardTile card={card} />
                  </li>
                ))}
              </ul>
            </section>
            <SavePlanButton plan={plan} />
          </>
        ) : (
          <div class="notice" role="alert">
            <p>Lumaro could not score the plan. {overview.error}</p>
          </div>
        )}
      </main>
      <Toasts toasts={storeState.toasts} />
      {bootState.choice && <ChoiceDialog choice={bootState.choice} saving={saving} />}
    </>
  );
}
