// The page: starts the core, then shows how the plan is doing.
import { useEffect, useState } from 'preact/hooks';
import type { Result } from '../core/protocol';
import { Logo } from './Logo';
import { SavePlanButton } from './SavePlanButton';
import { ScorecardTile } from './ScorecardTile';
import { ScoreSummary } from './ScoreSummary';
import { startPage, type CoreAccess, type Started } from './start';
import type { StartOptions } from './start-options';

type Props = { core: CoreAccess; options: StartOptions };

export function App({ core, options }: Props) {
  const [state, setState] = useState<Result<Started> | null>(null);

  useEffect(() => {
    let live = true;
    startPage(core, options).then((result) => live && setState(result));
    return () => {
      live = false;
    };
  }, [core, options]);

  return (
    <div class="app">
      <header class="topbar">
        <Logo size={44} title="" />
        <span class="topbar__name">Lumaro</span>
      </header>
      <main class="page" id="main">
        <h1>How am I doing</h1>
        {state === null && <p class="quiet" role="status">Opening your plan…</p>}
        {state !== null && !state.ok && (
          <div class="notice" role="alert">
            <p>{state.error}</p>
          </div>
        )}
        {state?.ok && <Overview started={state.value} />}
      </main>
    </div>
  );
}

function Overview({ started }: { started: Started }) {
  const { overview, plan } = started;
  return (
    <>
      <ScoreSummary reading={overview.plan} />
      <section aria-labelledby="scorecards-title">
        <h2 id="scorecards-title" class="eyebrow">My four scorecards</h2>
        <ul class="scorecards">
          {overview.scorecards.map((card) => (
            <li key={card.id}>
              <ScorecardTile card={card} />
            </li>
          ))}
        </ul>
      </section>
      <SavePlanButton plan={plan} />
    </>
  );
}
