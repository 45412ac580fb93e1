// Side by side: the last six weeks against the six before, and effort by area.
import { memo } from 'preact/compat';
import type { ScorecardView } from '../../core/protocol';
import { LineChart } from '../../displays';

type Props = { chart: ScorecardView['chart']; effort: ScorecardView['effort'] };

export function Charts({ chart, effort }: Props) {
  return (
    <div class="sc-charts">
      <Compare chart={chart} />
      <Effort effort={effort} />
    </div>
  );
}

const Compare = memo(function Compare({ chart }: { chart: Props['chart'] }) {
  return (
    <section class="sc-card" aria-labelledby="sc-compare-title">
      <h2 id="sc-compare-title">This period against last period</h2>
      {chart.empty ? (
        <p class="sc-quiet">{chart.empty}</p>
      ) : (
        <>
          <LineChart
            labels={chart.labels}
            series={[
              { id: 'last', name: 'Last 6 weeks', values: chart.lastSix, tone: 'brand', fill: true },
              { id: 'before', name: 'The 6 weeks before', values: chart.sixBefore, tone: 'muted', dashed: true },
            ]}
            height={210}
            min={chart.floor}
            unit="%"
            description={chart.label}
          />
          {chart.note && <p class="sc-small">{chart.note}</p>}
        </>
      )}
    </section>
  );
});

const Effort = memo(function Effort({ effort }: { effort: Props['effort'] }) {
  return (
    <section class="sc-card" aria-labelledby="sc-effort-title">
      <div class="sc-card__head">
        <h2 id="sc-effort-title">{effort.title}</h2>
        <span class="sc-small">{effort.total}</span>
      </div>
      <ul class="sc-effort">
        {effort.rows.map((row) => (
          <li key={row.area} data-area={row.area}>
            <span class="sc-effort__name">{row.area}</span>
            <span class="sc-small">{row.goals}</span>
            <span class="sc-effort__track" aria-hidden="true">
              {row.bar !== null && <span class="sc-effort__bar" style={{ width: `${row.bar}%` }} />}
            </span>
            <span class="sc-effort__count">{row.count}</span>
          </li>
        ))}
      </ul>
      <p class="sc-small">Check-ins in the last 4 weeks, counted by the area of the goal they belong to.</p>
    </section>
  );
});
