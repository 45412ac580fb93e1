// The ways to know: each measure with its face, target, last week and this
// week, with its own check-in and edit buttons.
import { Pencil } from 'lucide-preact';
import { TermLabel } from '../../controls/TermLabel';
import type { GoalFoundView, GoalWay } from '../../core/protocol';
import { TrendArrow, ViewBadge } from '../../displays';
import type { GoalActions } from './GoalPage';
import { RoleChip } from './ProgressSection';

type Props = { goal: GoalFoundView; actions: GoalActions };

export function WaysToKnow({ goal, actions }: Props) {
  return (
    <section class="goal-card" aria-labelledby="goal-ways-title">
      <header class="goal-card__head">
        <h2 id="goal-ways-title" class="goal-card__title">
          <TermLabel term="measure" explain />
        </h2>
        <p class="goal-small goal-quiet">{goal.ways.lastWeek}</p>
      </header>
      <ul class="goal-rows">
        {goal.ways.rows.map((row) => (
          <WayRow key={row.measureId} row={row} actions={actions} />
        ))}
      </ul>
      <button type="button" class="quiet-button" onClick={actions.addMeasure}>
        Add another way to know
      </button>
    </section>
  );
}

function WayRow({ row, actions }: { row: GoalWay; actions: GoalActions }) {
  return (
    <li class="goal-way" data-measure={row.measureId}>
      <div class="goal-way__head">
        <RoleChip role={row.role} />
        <h3 class="goal-way__label">{row.label}</h3>
        <span class="goal-way__badge">
          {row.badge === 'soFar' ? (
            <span class="goal-chip">This week so far</span>
          ) : row.badge === 'notDone' ? (
            <span class="goal-chip">Not done yet</span>
          ) : (
            <ViewBadge view={row.reading.view} showScore />
          )}
        </span>
      </div>
      <dl class="goal-facts goal-facts--row">
        <div>
          <dt>
            <TermLabel term="target" />
          </dt>
          <dd>{row.phrase}</dd>
        </div>
        <div>
          <dt>{row.lastTitle}</dt>
          <dd class="goal-way__last">
            {row.last}
            {row.trend && <TrendArrow direction={row.trend.direction} good={row.trend.good} size={16} />}
          </dd>
        </div>
        {row.thisWeek !== null && (
          <div>
            <dt>This week</dt>
            <dd>{row.thisWeek}</dd>
          </div>
        )}
      </dl>
      <div class="goal-way__buttons">
        <button
          type="button"
          class="button button--small"
          aria-label={`Check in: ${row.label}`}
          onClick={() => actions.checkIn(row.measureId)}
        >
          Check in
        </button>
        <button
          type="button"
          class="icon-button"
          aria-label={`Edit ${row.label}`}
          title={`Edit ${row.label}`}
          onClick={() => actions.editMeasure(row.measureId)}
        >
          <Pencil size={18} aria-hidden="true" />
        </button>
      </div>
    </li>
  );
}
