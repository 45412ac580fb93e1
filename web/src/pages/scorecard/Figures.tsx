// Four small cards of the week: each a label, a value, the week before and a change mark.
import type { ScorecardFigure } from '../../core/protocol';
import { memo } from 'preact/compat';
import { TrendArrow } from '../../displays';

export const Figures = memo(function Figures({ figures }: { figures: ScorecardFigure[] }) {
  return (
    <section class="sc-figures" aria-label="This week in figures">
      {figures.map((figure) => (
        <div key={figure.label} class="sc-card sc-figure">
          <span class="sc-small">{figure.label}</span>
          <span class="sc-figure__value">{figure.value}</span>
          <span class="sc-figure__foot">
            <span class="sc-small">{figure.before}</span>
            {figure.change && (
              <span class="sc-change">
                <TrendArrow direction={figure.change} good={figure.change === 'level' ? null : figure.change === 'up'} size={16} />
                {figure.changeText && <span class="sc-small">{figure.changeText}</span>}
              </span>
            )}
          </span>
        </div>
      ))}
    </section>
  );
});
