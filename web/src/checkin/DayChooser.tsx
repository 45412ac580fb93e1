// Which day a check-in is for: today, yesterday or another day in range.
import { useId } from 'preact/hooks';
import type { DateKey } from '../core/protocol';

export type DayChoice = 'today' | 'yesterday' | 'other';

type Props = {
  choice: DayChoice;
  day: DateKey;
  earliest: DateKey;
  today: DateKey;
  onChoose: (choice: DayChoice) => void;
  onDay: (day: DateKey) => void;
};

const choices: { choice: DayChoice; text: string }[] = [
  { choice: 'today', text: 'Today' },
  { choice: 'yesterday', text: 'Yesterday' },
  { choice: 'other', text: 'Another day' },
];

export function DayChooser({ choice, day, earliest, today, onChoose, onDay }: Props) {
  const id = useId();
  return (
    <div class="checkin-day">
      <span class="checkin-day__for" id={`${id}-for`}>
        For
      </span>
      <div class="checkin-segments" role="radiogroup" aria-label="Which day is this check-in for">
        {choices.map((item) => (
          <button
            key={item.choice}
            type="button"
            role="radio"
            aria-checked={choice === item.choice}
            tabIndex={choice === item.choice ? 0 : -1}
            onClick={() => onChoose(item.choice)}
            onKeyDown={(event) => {
              const step = event.key === 'ArrowRight' || event.key === 'ArrowDown' ? 1 : event.key === 'ArrowLeft' || event.key === 'ArrowUp' ? -1 : 0;
              if (step === 0) return;
              event.preventDefault();
              const at = choices.findIndex((c) => c.choice === choice);
              const next = choices[(at + step + choices.length) % choices.length];
              if (next) onChoose(next.choice);
              const group = (event.currentTarget as HTMLElement).parentElement;
              requestAnimationFrame(() => group?.querySelector<HTMLElement>('[aria-checked="true"]')?.focus());
            }}
          >
            {item.text}
          </button>
        ))}
      </div>
      {choice === 'other' && (
        <label class="checkin-day__field">
          <span>Day of the check-in</span>
          <input
            type="date"
            min={earliest}
            max={today}
            value={day}
            onChange={(event) => {
              const typed = (event.target as HTMLInputElement).value;
              // Only a whole date counts; the core moves it into range.
              if (/^\d{4}-\d{2}-\d{2}$/.test(typed)) onDay(typed);
            }}
          />
        </label>
      )}
    </div>
  );
}
