// The goal's Me Actions: habits to repeat and one-time tasks, each ticked
// for today (or this week), with its rhythm or date, note and link.
import { Pencil } from 'lucide-preact';
import { CheckButton } from '../../controls/CheckButton';
import { TermLabel } from '../../controls/TermLabel';
import type { GoalActionRow, GoalFoundView } from '../../core/protocol';
import { PlanLink } from '../../text/PlanLink';
import type { GoalActions } from './GoalPage';

type Props = { goal: GoalFoundView; actions: GoalActions };

export function MeActions({ goal, actions }: Props) {
  return (
    <section class="goal-card" aria-labelledby="goal-actions-title">
      <h2 id="goal-actions-title" class="goal-card__title">
        <TermLabel term="action" plural />
      </h2>
      {goal.actions.length === 0 ? (
        <div class="goal-empty">
          <h3>Add your first Me Action</h3>
          <p>One small step makes a goal easier to start: a habit to repeat or a task to do once.</p>
          <button type="button" class="button button--primary button--small" onClick={actions.addAction}>
            Add a Me Action
          </button>
        </div>
      ) : (
        <>
          <ul class="goal-rows">
            {goal.actions.map((row) => (
              <ActionRow key={row.actionId} row={row} actions={actions} />
            ))}
          </ul>
          <button type="button" class="quiet-button" onClick={actions.addAction}>
            Add a Me Action
          </button>
        </>
      )}
    </section>
  );
}

function ActionRow({ row, actions }: { row: GoalActionRow; actions: GoalActions }) {
  return (
    <li class={`goal-action${row.checked ? ' is-done' : ''}`} data-action={row.actionId}>
      <CheckButton checked={row.checked} label={row.spoken} onChange={() => actions.toggleAction(row.actionId)} />
      <div class="goal-action__text">
        <span class="goal-action__name">{row.text}</span>
        <span class="goal-small goal-quiet">{row.line}</span>
        {row.note && <span class="goal-small">{row.note}</span>}
        {row.link && (
          <PlanLink link={row.link} class="goal-small">
            {row.host ?? row.link}
          </PlanLink>
        )}
      </div>
      <button
        type="button"
        class="icon-button"
        aria-label={`Edit ${row.text}`}
        title={`Edit ${row.text}`}
        onClick={() => actions.editAction(row.actionId)}
      >
        <Pencil size={18} aria-hidden="true" />
      </button>
    </li>
  );
}
