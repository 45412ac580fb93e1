// One scorecard in full, the same on desk and phone: its score and what is
// working, four weekly figures, its goals ranked (reordered by dragging, the
// arrows or the keyboard), the goals that count here from elsewhere, the
// six-week comparison, effort by area, Later and Done. Every word is the
// core's (core/views/scorecard.h).
import { ArrowLeft, Plus } from 'lucide-preact';
import { useApp } from '../../app/app-context';
import { usePageView } from '../../app/use-page-view';
import { ViewError } from '../../app/ViewError';
import type { ScorecardId, ScorecardView } from '../../core/protocol';
import { Charts } from './Charts';
import { Figures } from './Figures';
import { LaterAndDone } from './LaterAndDone';
import { AlsoCounts, GoalsSection } from './GoalsSection';
import { ScoreCard } from './ScoreCard';
import './scorecard.css';

export function ScorecardPage({ id }: { id: ScorecardId }) {
  const { store } = useApp();
  const answer = usePageView('scorecard', { id });
  if (!answer.ok) return <ViewError what="the scorecard" error={answer.error} />;
  const view = answer.value;
  return (
    <div class="sc" data-scorecard={view.id} style={{ '--tile-hue': `var(--hue-${view.hue}, var(--brand))` }}>
      <Head view={view} onBack={() => store.navigate('plans')} onAdd={() => store.navigate('newGoal', view.id)} />
      {view.hasGoals ? (
        <>
          <ScoreCard view={view} />
          <Figures figures={view.figures} />
          <GoalsSection view={view} />
          {view.alsoIn.length > 0 && <AlsoCounts view={view} />}
          <Charts view={view} />
        </>
      ) : (
        <section class="sc-card sc-empty" aria-labelledby="sc-empty-title">
          <h2 id="sc-empty-title">Nothing to score here yet</h2>
          <p class="sc-quiet">Pick a goal, give it a way to know how it is going, and this scorecard comes to life.</p>
          <button type="button" class="sc-button" onClick={() => store.navigate('newGoal', view.id)}>
            <Plus size={16} aria-hidden="true" /> {view.addFirst}
          </button>
        </section>
      )}
      <LaterAndDone view={view} />
      {view.hasGoals && (
        <footer class="sc-foot">
          <button type="button" class="sc-quiet-button" onClick={() => store.navigate('trends')}>
            See all four scorecards in Reports
          </button>
        </footer>
      )}
    </div>
  );
}

function Head({ view, onBack, onAdd }: { view: ScorecardView; onBack: () => void; onAdd: () => void }) {
  return (
    <header class="sc-head">
      <button type="button" class="sc-quiet-button sc-back" onClick={onBack}>
        <ArrowLeft size={16} aria-hidden="true" /> Lumaro
      </button>
      <div class="sc-head__row">
        <div>
          <h1>{view.title}</h1>
          <p class="sc-quiet">{view.question}</p>
        </div>
        {view.hasGoals && (
          <button type="button" class="sc-button" onClick={onAdd}>
            <Plus size={16} aria-hidden="true" /> Add a goal
          </button>
        )}
      </div>
    </header>
  );
}
