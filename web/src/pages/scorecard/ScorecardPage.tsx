// One scorecard in full, the same on desk and phone: its score and what is
// working, four weekly figures, its goals ranked (reordered by dragging, the
// arrows or the keyboard), the goals that count here from elsewhere, the
// six-week comparison, effort by area, Later and Done. Every word is the
// core's (core/views/scorecard.h).
import { ArrowLeft, Plus } from 'lucide-preact';
import { memo } from 'preact/compat';
import { useApp } from '../../app/app-context';
import { usePageView } from '../../app/use-page-view';
import { ViewError } from '../../app/ViewError';
import type { ScorecardId } from '../../core/protocol';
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
      <Head id={view.id} title={view.title} question={view.question} hasGoals={view.hasGoals} />
      {view.hasGoals ? (
        <>
          <ScoreCard view={view} />
          <Figures figures={view.figures} />
          <GoalsSection view={view} />
          {view.alsoIn.length > 0 && <AlsoCounts alsoIn={view.alsoIn} />}
          <Charts chart={view.chart} effort={view.effort} />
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
      <LaterAndDone
        later={view.later}
        laterCount={view.laterCount}
        fullLine={view.fullLine}
        full={view.full}
        done={view.done}
        doneCount={view.doneCount}
      />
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

type HeadProps = { id: ScorecardId; title: string; question: string; hasGoals: boolean };

// The parts of the page below are each drawn again only when their part of
// the view changed: a move in the ranking redraws the score, the ranks and
// the charts, not the head, Later and Done.
const Head = memo(function Head({ id, title, question, hasGoals }: HeadProps) {
  const { store } = useApp();
  return (
    <header class="sc-head">
      <button type="button" class="sc-quiet-button sc-back" onClick={() => store.navigate('plans')}>
        <ArrowLeft size={16} aria-hidden="true" /> Lumaro
      </button>
      <div class="sc-head__row">
        <div>
          <h1>{title}</h1>
          <p class="sc-quiet">{question}</p>
        </div>
        {hasGoals && (
          <button type="button" class="sc-button" onClick={() => store.navigate('newGoal', id)}>
            <Plus size={16} aria-hidden="true" /> Add a goal
          </button>
        )}
      </div>
    </header>
  );
});
