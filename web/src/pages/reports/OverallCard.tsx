// The plan's score week by week against the "Good" line.
import { memo } from 'preact/compat';
import type { ReportsView } from '../../core/protocol';
import { ChangeLine, LineChart, ViewBadge } from '../../displays';

export const OverallCard = memo(function OverallCard({ overall }: { overall: ReportsView['overall'] }) {
  const { reading } = overall;
  return (
    <section class="rp-card" aria-labelledby="rp-overall-title">
      <div class="rp-card__head">
        <h2 id="rp-overall-title">All of me, week by week</h2>
        <div class="rp-card__side">
          <ViewBadge view={reading.view} showScore />
          <ChangeLine view={reading.view} />
        </div>
      </div>
      {overall.empty ? (
        <p class="rp-quiet">{overall.empty}</p>
      ) : (
        <>
          <LineChart
            labels={overall.labels}
            series={[{ id: 'overall', name: 'Overall score', values: overall.series, tone: 'brand', fill: true }]}
            height={232}
            min={overall.floor}
            target={70}
            unit="%"
            description="Overall score each week for the last 12 weeks"
          />
          <p class="rp-small rp-legend">
            <span class="rp-swatch" aria-hidden="true" /> Good starts at 70%
          </p>
        </>
      )}
    </section>
  );
});
