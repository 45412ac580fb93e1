// The goals that had a hard stretch, lowest first, each with its why.
import { ArrowRight } from 'lucide-preact';
import { RouteLink } from '../../controls/RouteLink';
import type { MotivationGoal } from '../../core/protocol';
import { FaceBadge } from '../../displays';
import { GoalLink, GoalWhy } from './GoalWhy';

export function HardStretch({ goals }: { goals: MotivationGoal[] }) {
  return (
    <section class="mo-section" aria-labelledby="mo-hard-title">
      <h2 id="mo-hard-title">Worth remembering this week</h2>
      <p class="mo-muted">These goals have had a harder stretch. This is why you chose them.</p>
      <ul class={`mo-hard${goals.length === 1 ? ' is-single' : ''}`}>
        {goals.map((goal) => (
          <li key={goal.goalId} class="mo-card" data-goal={goal.goalId}>
            <div class="mo-card__top">
              <FaceBadge score={goal.score} showScore />
              <RouteLink route={{ name: 'goal', id: goal.goalId }} class="mo-quiet-button" aria-label={`Open goal: ${goal.name}`}>
                Open goal <ArrowRight size={14} aria-hidden="true" />
              </RouteLink>
            </div>
            <h3>
              <GoalLink goal={goal} />
            </h3>
            <span class="mo-chip" style={{ '--chip-hue': `var(--hue-${goal.hue}, var(--brand))` }}>
              {goal.scorecardName}
            </span>
            <GoalWhy goal={goal} big />
          </li>
        ))}
      </ul>
    </section>
  );
}
