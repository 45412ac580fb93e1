// The goals that most need attention this week, each with its why, and the
// proposals waiting for a decision.
import { Sparkles } from 'lucide-preact';
import { memo } from 'preact/compat';
import { TermLabel } from '../../controls/TermLabel';
import type { HomeView } from '../../core/protocol';
import { ViewFace } from '../../displays';

type Props = { focus: HomeView['focus']; onGoal: (goalId: string) => void; onProposals: () => void };

export const FocusOnMe = memo(function FocusOnMe({ focus, onGoal, onProposals }: Props) {
  return (
    <section class="home-card home-focus" aria-labelledby="home-focus-title">
      <header class="home-card__head">
        <h2 id="home-focus-title">Focus on Me</h2>
      </header>
      {focus.goals.length === 0 ? (
        <p class="home-quiet">{focus.empty}</p>
      ) : (
        <ul class="home-rows">
          {focus.goals.map((goal) => (
            <li key={goal.goalId}>
              <button type="button" class="home-focus__goal" onClick={() => onGoal(goal.goalId)}>
                <ViewFace view={goal.reading.view} size={34} />
                <span class="home-focus__text">
                  <span class="home-focus__name">{goal.name}</span>
                  <span class="home-small home-face-word">{goal.reading.word}</span>
                  {goal.why && (
                    <span class="home-small">
                      <TermLabel term="why" />: {goal.why}
                    </span>
                  )}
                </span>
              </button>
            </li>
          ))}
        </ul>
      )}
      {focus.proposals && (
        <div class="home-proposals">
          <Sparkles size={18} aria-hidden="true" />
          <p>
            <strong>{focus.proposals}</strong> from Ovrin
          </p>
          <button type="button" class="home-button is-small" onClick={onProposals}>
            Open Ovrin
          </button>
        </div>
      )}
    </section>
  );
});
