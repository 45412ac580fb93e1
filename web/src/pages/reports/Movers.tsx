// The goals that moved most over the last four weeks.
import { ChevronRight } from 'lucide-preact';
import { memo } from 'preact/compat';
import { useApp } from '../../app/app-context';
import type { ReportsMover } from '../../core/protocol';
import { PointsChip, TrendArrow, ViewFace } from '../../displays';

export const Movers = memo(function Movers({ movers }: { movers: ReportsMover[] }) {
  const { store } = useApp();
  return (
    <section class="rp-card" aria-labelledby="rp-movers-title">
      <div class="rp-card__head">
        <h2 id="rp-movers-title">Biggest movers</h2>
        <span class="rp-small">Last 4 weeks</span>
      </div>
      {movers.length === 0 ? (
        <p class="rp-quiet">No goal has moved up or down over the last 4 weeks.</p>
      ) : (
        <ul class="rp-movers">
          {movers.map((mover) => (
            <li key={mover.goalId}>
              <button type="button" class="rp-mover" onClick={() => store.navigate('goal', mover.goalId)}>
                <ViewFace view={mover.reading.view} size={32} />
                <span class="rp-mover__words">
                  <span class="rp-mover__name">{mover.name}</span>
                  <span class="rp-small">{mover.line}</span>
                </span>
                <span class="rp-change">
                  <TrendArrow direction={mover.move > 0 ? 'up' : 'down'} good={mover.move > 0} size={16} />
                  <PointsChip delta={mover.move} />
                </span>
                <ChevronRight size={16} aria-hidden="true" />
              </button>
            </li>
          ))}
        </ul>
      )}
    </section>
  );
});
