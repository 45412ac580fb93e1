// A decorative band of four bars in the scorecards' colours.
import type { ScorecardId } from '../core/protocol';

const ids: ScorecardId[] = ['healthy', 'people', 'money', 'better'];

export function ScorecardBars({ class: extra }: { class?: string }) {
  return (
    <div class={`scorecard-bars${extra ? ` ${extra}` : ''}`} aria-hidden="true">
      {ids.map((id) => (
        <span key={id} data-sc={id} />
      ))}
    </div>
  );
}
