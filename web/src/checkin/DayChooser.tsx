// Which day a check-in is for: today, yesterday or another day in range.
import { useId } from 'preact/hooks';
import { SegmentedControl } from '../controls/SegmentedControl';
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

const choices: { value: DayChoice; label: string }[] = [
  { value: 'today', label: 'Today' },
  { value: 'yesterday', label: 'Yesterday' },
  { value: 'other', label: 'Another day' },
];

export function DayChooser({ choice, day, earliest, today, onChoose, onDay }: Props) {
  const id = useId();
  return (
    <div class="checkin-day">
      <span class="checkin-day__for" id={`${id}-for`}>
        For
      </span>
      <SegmentedControl value={choice} options={choices} onChange={onChoose} label="Which day is this check-in for" />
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
