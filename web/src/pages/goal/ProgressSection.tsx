// "Progress": a chart of each way to know over the last twelve weeks, the
// doing measures first; a one-time thing says when it was done, or offers
// "Mark as done".
import { Check } from 'lucide-preact';
import { TermLabel } from '../../controls/TermLabel';
import type { GoalChart, GoalFoundView } from '../../core/protocol';
import { LineChart } from '../../displays';
import type { GoalActions } from './GoalPage';

type Props = { goal: GoalFoundView; actions: GoalActions };

export function ProgressSection({ goal, actions }: Props) {
  const { progress } = goal;
  return (
    <section class="goal-card" aria-labelledby="goal-progress-title">
      <header class="goal-card__head">
        <h2 id="goal-progress-title" class="goal-card__title">
          Progress
        </h2>
        <p class="goal-small goal-quiet">{progress.note}</p>
      </header>
      {progress.charts.map((chart) => (
        <div key={chart.measureId} class="goal-chart" data-measure={chart.measureId}>
          <MeasureHead chart={chart} />
          {chart.kind === 'doneOrNot' ? (
            <OneThing chart={chart} onDone={() => actions.markDone(chart.measureId)} />
          ) : (
            <>
              <LineChart
                labels={progress.labels}
                series={chart.series}
                height={chart.height}
                min={chart.min}
                max={chart.max}
                target={chart.target}
                targetLabel="My target"
                format={chart.format}
                unit={chart.unit}
                description={chart.description}
              />
              {chart.empty && <p class="goal-small goal-quiet">{chart.empty}</p>}
            </>
          )}
        </div>
      ))}
    </section>
  );
}

/** The role chip, the label and the target of a way to know. */
export function RoleChip({ role }: { role: 'do' | 'get' }) {
  return (
    <span class={`goal-role goal-role--${role}`}>
      <TermLabel term={role === 'do' ? 'doing' : 'getting'} />
    </span>
  );
}

function MeasureHead({ chart }: { chart: GoalChart }) {
  return (
    <div class="goal-chart__head">
      <RoleChip role={chart.role} />
      <h3 class="goal-chart__label">{chart.label}</h3>
      <p class="goal-small goal-quiet">
        <TermLabel term="target" />: {chart.phrase}
      </p>
    </div>
  );
}

function OneThing({ chart, onDone }: { chart: GoalChart; onDone: () => void }) {
  if (chart.doneOn) {
    return (
      <p class="goal-done">
        <Check size={18} aria-hidden="true" />
        {chart.doneOn}
      </p>
    );
  }
  return (
    <div class="goal-one-thing">
      <p>{chart.notDone}</p>
      <button type="button" class="button button--small button--primary" onClick={onDone}>
        Mark as done
      </button>
    </div>
  );
}
