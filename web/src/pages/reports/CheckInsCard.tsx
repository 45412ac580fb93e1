// Check-ins of each of the last twelve weeks: last week's count, its change,
// and a column per week that takes the focus and shows a tip.
import { memo } from 'preact/compat';
import { useState } from 'preact/hooks';
import type { ReportsView } from '../../core/protocol';
import { TrendArrow } from '../../displays';

type Props = { view: ReportsView };

export const CheckInsCard = memo(function CheckInsCard({ view }: Props) {
  const { checkIns, weekLabels } = view;
  const [pointed, setPointed] = useState<number | null>(null);
  const change = checkIns.change;
  return (
    <section class="rp-card" aria-labelledby="rp-checkins-title">
      <div class="rp-card__head">
        <h2 id="rp-checkins-title">Check-ins</h2>
        <span class="rp-small">Each week, last 12 weeks</span>
      </div>
      <p class="rp-count">
        <span class="rp-count__value" data-testid="check-ins-last-week">
          {checkIns.lastWeek}
        </span>{' '}
        <span class="rp-small">last week</span>
        {change !== null && (
          <span class="rp-change">
            <TrendArrow
              direction={change > 0 ? 'up' : change < 0 ? 'down' : 'level'}
              good={change > 0 ? true : change < 0 ? false : null}
              size={16}
            />
            <span class="rp-small">
              {checkIns.changeText} since the week before
            </span>
          </span>
        )}
      </p>
      <div class="rp-columns" role="group" aria-label="Check-ins per week for the last 12 weeks" onMouseLeave={() => setPointed(null)}>
        {checkIns.columns.map((column, i) => (
          <div
            key={column.label}
            class={`rp-column${i === checkIns.columns.length - 1 ? ' is-latest' : ''}`}
            role="img"
            tabIndex={0}
            aria-label={column.spoken}
            onMouseEnter={() => setPointed(i)}
            onFocus={() => setPointed(i)}
            onBlur={() => setPointed((p) => (p === i ? null : p))}
          >
            {pointed === i ? (
              <span class="rp-tip" aria-hidden="true">
                <strong>{column.label}</strong> {column.tip}
              </span>
            ) : (
              pointed === null &&
              column.marked && (
                <span class="rp-column__count" aria-hidden="true">
                  {column.count}
                </span>
              )
            )}
            <span class="rp-column__bar" style={{ height: `${column.bar}%` }} aria-hidden="true" />
          </div>
        ))}
      </div>
      <div class="rp-small rp-ends" aria-hidden="true">
        <span>{weekLabels[0]}</span>
        <span>{weekLabels.at(-1)}</span>
      </div>
    </section>
  );
});
