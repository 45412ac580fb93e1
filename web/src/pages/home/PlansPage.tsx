// The plans page in its phone form: one card per scorecard with its first
// three ranked active goals. It shares Home's cards and the core's words; the
// frame draws it for the "plans" route below 900 pixels.
import { ChevronRight, Plus } from 'lucide-preact';
import { useApp } from '../../app/app-context';
import { usePageView } from '../../app/use-page-view';
import { ViewError } from '../../app/ViewError';
import type { PlansView } from '../../core/protocol';
import { ChangeLine, ViewBadge, ViewFace } from '../../displays';
import './home.css';

export function PlansPage() {
  const { store } = useApp();
  const plans = usePageView('plans', {});
  if (!plans.ok) return <ViewError what="the plans" error={plans.error} />;
  return (
    <div class="home home-column">
      <h1 class="visually-hidden">Lumaro</h1>
      <p class="home-quiet">Your life in four scorecards. Tap one to open it, or a goal to go straight there.</p>
      {plans.value.scorecards.map((card) => (
        <PlanCardOf key={card.id} card={card} businessTerms={plans.value.businessTerms} store={store} />
      ))}
    </div>
  );
}

type Card = PlansView['scorecards'][number];

function PlanCardOf({ card, businessTerms, store }: { card: Card; businessTerms: boolean; store: ReturnType<typeof useApp>['store'] }) {
  const { reading } = card;
  const scored = reading.view.score !== null;
  return (
    <section class="home-card home-plan" style={{ '--tile-hue': `var(--hue-${card.hue}, var(--brand))` }} aria-label={card.name}>
      <button
        type="button"
        class="home-plan__head"
        onClick={() => store.navigate('scorecard', card.id)}
      >
        <ViewFace view={reading.view} size={36} />
        <span class="home-plan__title">
          <span class="home-tile__name">
            {card.name}
            {businessTerms && ` (${card.businessName})`}
          </span>
          {scored ? (
            <span class="home-face-line">
              <strong class="home-face-word">{reading.word}</strong>
              <ChangeLine view={reading.view} />
            </span>
          ) : (
            <span class="home-small">No score yet</span>
          )}
        </span>
        {scored && <span class={`home-tile__score${reading.provisional ? ' is-soft' : ''}`}>{reading.scoreText}</span>}
        <ChevronRight size={18} aria-hidden="true" />
      </button>
      {card.goals.length === 0 ? (
        <p class="home-quiet">{card.none}</p>
      ) : (
        <ol class="home-plan__goals">
          {card.goals.map((goal) => (
            <li key={goal.goalId}>
              <button type="button" class="home-focus__goal" onClick={() => store.navigate('goal', goal.goalId)}>
                <span class="home-focus__name">{goal.name}</span>
                <ViewBadge view={goal.reading.view} />
              </button>
            </li>
          ))}
        </ol>
      )}
      <footer class="home-plan__foot">
        <span class="home-small">{card.count}</span>
        {card.empty ? (
          <button type="button" class="home-quiet-button" aria-label={`Set up ${card.name}`} onClick={() => store.navigate('start', card.id)}>
            Set up
          </button>
        ) : (
          <button type="button" class="home-quiet-button" aria-label={`Add a goal in ${card.name}`} onClick={() => store.navigate('newGoal', card.id)}>
            <Plus size={16} aria-hidden="true" /> Add a goal
          </button>
        )}
      </footer>
    </section>
  );
}
