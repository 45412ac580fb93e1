// Every active goal's why, one tile per scorecard.
import { Plus } from 'lucide-preact';
import { useApp } from '../../app/app-context';
import { Face } from '../../app/Face';
import type { MotivationView } from '../../core/protocol';
import { GoalLink, GoalWhy } from './GoalWhy';

export function MyWhys({ view }: { view: MotivationView }) {
  const { store } = useApp();
  return (
    <section class="mo-section" aria-labelledby="mo-whys-title">
      <h2 id="mo-whys-title">{view.whysTitle}</h2>
      <p class="mo-muted">One reason for every goal, across all four sides of your life.</p>
      <ul class="mo-whys">
        {view.scorecards.map((card) => (
          <li
            key={card.id}
            class="mo-card mo-whys__card"
            data-scorecard={card.id}
            style={{ '--tile-hue': `var(--hue-${card.hue}, var(--brand))` }}
          >
            <section aria-labelledby={`mo-whys-${card.id}`}>
              <h3 id={`mo-whys-${card.id}`}>{card.name}</h3>
              <p class="mo-muted mo-small">{card.blurb}</p>
              {card.empty !== null && <p class="mo-muted">{card.empty}</p>}
              {card.noActiveGoal && (
                <button type="button" class="mo-soft-button" onClick={() => store.navigate('newGoal', card.id)}>
                  <Plus size={16} aria-hidden="true" /> Add a goal
                </button>
              )}
              {card.goals.length > 0 && (
                <ul class="mo-whys__goals">
                  {card.goals.map((goal) => (
                    <li key={goal.goalId} data-goal={goal.goalId}>
                      <Face face={goal.face} size={26} title="" />
                      <div class="mo-whys__goal">
                        <GoalLink goal={goal} />
                        <GoalWhy goal={goal} />
                      </div>
                    </li>
                  ))}
                </ul>
              )}
              {card.lifted !== null && <p class="mo-muted mo-small">{card.lifted}</p>}
            </section>
          </li>
        ))}
      </ul>
    </section>
  );
}
