// How this goal connects: the goals it helps (chosen here), the goals that
// help it, and a link to a Kinfold goal it supports.
import { TermLabel } from '../../controls/TermLabel';
import type { GoalFoundView } from '../../core/protocol';
import type { GoalActions } from './GoalPage';

type Props = { goal: GoalFoundView; actions: GoalActions };

export function ConnectionsSection({ goal, actions }: Props) {
  const { connections } = goal;
  return (
    <section class="goal-card" aria-labelledby="goal-map-title">
      <h2 id="goal-map-title" class="goal-card__title">
        <TermLabel term="map" />
      </h2>
      <p class="goal-small">
        <TermLabel term="helps" lower explain />: pick the goals this one moves along. The arrows say why it is here;
        nothing is scored from them.
      </p>
      <h3 class="goal-sub">This goal helps</h3>
      {connections.state === 'active' ? (
        <div class="chip-row" role="group" aria-label={connections.groupLabel}>
          {connections.helps.map((chip) => (
            <button
              key={chip.goalId}
              type="button"
              class="goal-toggle"
              aria-pressed={chip.pressed ? 'true' : 'false'}
              onClick={() => actions.setHelps(goal, chip.goalId)}
            >
              {chip.name}
            </button>
          ))}
        </div>
      ) : (
        <p class="goal-small goal-quiet">{connections.note}</p>
      )}
      {connections.helpedBy.length > 0 && (
        <>
          <h3 class="goal-sub">Helped by</h3>
          <div class="chip-row">
            {connections.helpedBy.map((chip) => (
              <button key={chip.goalId} type="button" class="goal-toggle" onClick={() => actions.openGoal(chip.goalId)}>
                {chip.name}
              </button>
            ))}
          </div>
        </>
      )}
      {connections.supports && (
        <div class="goal-supports">
          <span class="goal-chip">{connections.supports}</span>
          <button type="button" class="button button--small" onClick={() => actions.unlink(goal)}>
            Unlink
          </button>
          <p class="goal-small goal-quiet">Only you see this link; it stays in your plan.</p>
        </div>
      )}
      <button type="button" class="quiet-button" onClick={() => actions.openRoute('map')}>
        Open the map
      </button>
    </section>
  );
}
