// The score card: gauge, score, face and word, the trend, the sentence, the
// picks, and "Why this score" closed beneath.
import { useApp } from '../../app/app-context';
import type { ScorecardPick, ScorecardView } from '../../core/protocol';
import { ChangeLine, Gauge, ViewFace } from '../../displays';
import { WhyThisScore } from './WhyThisScore';

export function ScoreCard({ view }: { view: ScorecardView }) {
  const { store } = useApp();
  const { reading } = view;
  return (
    <section class="sc-card sc-score" aria-label={view.scoreLabel}>
      <div class="sc-score__top">
        <Gauge score={reading.view.score} provisional={reading.provisional} width={204} label={view.name} />
        <div class="sc-score__words">
          <p class={`sc-big-score${reading.provisional ? ' is-soft' : ''}`} data-testid="scorecard-score">
            {reading.scoreText}
          </p>
          <p class="sc-face-line">
            <ViewFace view={reading.view} size={26} />
            <span>{reading.word}</span>
          </p>
          <ChangeLine view={reading.view} />
          {(view.meaning || view.sentence) && (
            <p class="sc-sentence">
              {view.meaning && <strong>{view.meaning}.</strong>}
              {view.meaning && view.sentence && ' '}
              {view.sentence}
            </p>
          )}
          {view.adjust && (
            <button type="button" class="sc-button" onClick={() => store.navigate('approvals')}>
              Adjust the route with Ovrin
            </button>
          )}
        </div>
      </div>
      {(view.best || view.attention) && (
        <div class="sc-picks">
          {view.best && <Pick title="Going best" pick={view.best} />}
          {view.attention && <Pick title="Needs the most attention" pick={view.attention} />}
        </div>
      )}
      <WhyThisScore why={view.why} business={view.businessTerms} />
    </section>
  );
}

function Pick({ title, pick }: { title: string; pick: ScorecardPick }) {
  const { store } = useApp();
  return (
    <div class="sc-pick">
      <span class="sc-small">{title}</span>
      <button type="button" class="sc-pick__button" onClick={() => store.navigate('goal', pick.goalId)}>
        <ViewFace view={pick.reading.view} size={24} />
        <span>{pick.name}</span>
      </button>
    </div>
  );
}
