// "Show one scorecard": a chip for all and one per scorecard with the number
// of Me Dos in the pool that hold it. Pressing the chip already chosen clears
// the filter.
import type { FilterChip, ScorecardId } from '../../core/protocol';

type Props = { chips: readonly FilterChip[]; onChoose: (filter: ScorecardId | null) => void };

export function FilterChips({ chips, onChoose }: Props) {
  return (
    <div class="chip-row medos-chips" role="group" aria-label="Show one scorecard">
      {chips.map((chip) => (
        <button
          key={chip.id ?? 'all'}
          type="button"
          class={`chip${chip.id ? ' chip--scorecard' : ''}`}
          data-sc={chip.id ?? undefined}
          aria-pressed={chip.pressed ? 'true' : 'false'}
          onClick={() => onChoose(chip.id === null || chip.pressed ? null : chip.id)}
          onFocus={(event) => event.currentTarget.scrollIntoView({ block: 'nearest', inline: 'nearest' })}
        >
          {chip.name}
          {chip.count !== null && <span class="medos-chips__count"> {chip.count}</span>}
        </button>
      ))}
    </div>
  );
}
