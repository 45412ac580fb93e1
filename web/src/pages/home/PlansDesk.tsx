// The plans page on a desk: the four scorecards side by side, two per row,
// each with its gauge, its score and its top three goals.
import { Plus } from 'lucide-preact';
import { useApp } from '../../app/app-context';
import { usePageView } from '../../app/use-page-view';
import { ViewError } from '../../app/ViewError';
import type { PlansView } from '../../core/protocol';
import { ChangeLine, Gauge, ViewBadge, ViewFace } from '../../displays';
import './home.css';

export function PlansDesk() {
  const plans = usePageView('plans', {});
  if (!plans.ok) return <ViewError what="the plans" error={plans.error} />;
  const { value } = plans;
  return (
    <div class="home">
      <header class="home-head plans-head">
        <h1>Lumaro</h1>
        <p class="home-quiet">{value.intro}</p>
      </header>
      <div class="plans-desk">
        {value.scorecards.map((card) => (
          <DeskTile key={card.id} card={card} view={value} />
        ))}
      </div>
    </div>
  );
}

type Card = PlansView['scorecards'][number];

function DeskTile({ card, view }: { card: Card; view: PlansView }) {
  const { store } = useApp();
  const { reading } = card;
  return (
    <section class="home-card plans-tile" style={{ '--tile-hue': `var(--hue-${card.hue}, var(--brand))` }} aria-labelledby={`plans-${card.id}`} data-scorecard={card.id}>
      <div>
        <h2 id={`plans-${card.id}`}>
          {card.name}
          {view.businessTerms && ` (${card.businessName})`}
        </h2>
        <p class="home-quiet">{card.question}</p>
      </div>
      <ul class="plans-areas" aria-label="Areas">
        {card.areas.map((area) => (
          <li key={area} class="home-chip">
            {area}
          </li>
        ))}
      </ul>
      <div class="plans-score">
        <Gauge score={reading.view.score} provisional={reading.provisional} width={156} label={card.name} />
        {reading.view.score === null ? (
          <span class="home-small">No score yet</span>
        ) : (
          <span class="plans-score__words">
            <span class={`home-tile__score${reading.provisional ? ' is-soft' : ''}`}>{reading.scoreText}</span>
            <span class="home-face-line">
              <ViewFace view={reading.view} size={20} />
              <span class="home-face-word">{reading.word}</span>
            </span>
            <ChangeLine view={reading.view} />
          </span>
        )}
      </div>
      <div class="home-card__head">
        <h3 class="plans-top">{view.topGoals}</h3>
        <span class="home-small">{card.count}</span>
      </div>
      {card.goals.length === 0 ? (
        <p class="home-quiet">{card.deskNone}</p>
      ) : (
        <ol class="plans-goals">
          {card.goals.map((goal, index) => (
            <li key={goal.goalId}>
              <button type="button" class="home-focus__goal plans-goal" onClick={() => store.navigate('goal', goal.goalId)}>
                <span class="plans-goal__rank">{index + 1}</span>
                <span class="home-focus__name">{goal.name}</span>
                <ViewBadge view={goal.reading.view} />
              </button>
            </li>
          ))}
        </ol>
      )}
      <footer class="plans-foot">
        <button type="button" class="home-button is-small" aria-label={`Open ${card.name}`} onClick={() => store.navigate('scorecard', card.id)}>
          Open
        </button>
        <button type="button" class="home-quiet-button" aria-label={`Add a goal in ${card.name}`} onClick={() => store.navigate('newGoal', card.id)}>
          <Plus size={16} aria-hidden="true" /> Add a goal
        </button>
      </footer>
    </section>
  );
}
