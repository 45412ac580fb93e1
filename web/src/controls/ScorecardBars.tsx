// A decorative band of bars in the scorecards' colours, in scorecard order.
import type { ScorecardId } from '../core/protocol';

export function ScorecardBars({ ids, class: extra }: { ids: readonly ScorecardId[]; class?: string }) {
  return (
    <div class={`scorecard-bars${extra ? ` ${extra}` : ''}`} aria-hidden="true">
      {ids.map((id) => (
        <span key={id} data-sc={id} />
      ))}
    </div>
  );
}
