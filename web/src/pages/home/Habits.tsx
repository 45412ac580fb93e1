// Today's habits: the first three, or all of them after "Show all".
import { useState } from 'preact/hooks';
import type { HomeView } from '../../core/protocol';
import { CheckButton } from '../../controls/CheckButton';

type Props = { habits: HomeView['inAction']['habits']; compact?: boolean; onToggle: (actionId: string) => void };

export function Habits({ habits, compact = false, onToggle }: Props) {
  const [all, setAll] = useState(false);
  if (habits.length === 0) return null;
  const shown = all ? habits : habits.slice(0, 3);
  return (
    <div class="home-habits">
      <h3 class="home-sub">Habits for today</h3>
      <ul class="home-rows">
        {shown.map((habit) => (
          <li key={habit.actionId} class={`home-habit${habit.done ? ' is-done' : ''}`}>
            {!compact && <CheckButton label={habit.text} checked={habit.done} onChange={() => onToggle(habit.actionId)} size={26} />}
            <div class="home-due__text">
              <span>{habit.text}</span>
              <span class="home-small">{compact ? habit.goalName : `${habit.rhythm} · ${habit.goalName}`}</span>
            </div>
          </li>
        ))}
      </ul>
      {habits.length > 3 && (
        <button type="button" class="home-quiet-button" aria-expanded={all} onClick={() => setAll(!all)}>
          {all ? 'Show fewer habits' : `Show all ${habits.length} habits`}
        </button>
      )}
    </div>
  );
}
