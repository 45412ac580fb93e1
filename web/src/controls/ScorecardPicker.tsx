// One chip per scorecard, in its colour; up to `max` may be chosen.
import type { ScorecardId } from '../core/protocol';
import { useFrameFacts } from '../frame/use-frame-facts';
import { toggledScorecards } from './scorecard-choice';

type Props = { value: readonly ScorecardId[]; onChange: (value: ScorecardId[]) => void; max?: number };

export function ScorecardPicker({ value, onChange, max = 4 }: Props) {
  const { scorecards } = useFrameFacts();
  const order = scorecards.map((card) => card.id);
  return (
    <div class="chip-row" role="group" aria-label="Scorecards">
      {scorecards.map((card) => {
        const on = value.includes(card.id);
        return (
          <button
            key={card.id}
            type="button"
            class="chip chip--scorecard"
            data-sc={card.id}
            aria-pressed={on ? 'true' : 'false'}
            onClick={() => onChange(toggledScorecards(value, card.id, max, order))}
          >
            {card.name}
          </button>
        );
      })}
    </div>
  );
}
