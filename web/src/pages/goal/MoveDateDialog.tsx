// Move the date: a later end for the goal, two, four or eight weeks on, or
// any day after its start. Check-ins and scores stay as they are.
import { useId, useMemo, useState } from 'preact/hooks';
import { useApp } from '../../app/app-context';
import type { GoalFoundView } from '../../core/protocol';
import { Dialog } from '../../frame/Dialog';

type Props = { goal: GoalFoundView; onClose: () => void };

export function MoveDateDialog({ goal, onClose }: Props) {
  const { core, store } = useApp();
  const { moveDate } = goal;
  const [date, setDate] = useState(moveDate.start);
  const fieldId = useId();
  const check = useMemo(() => core.call('goalMoveDateCheck', { goalId: goal.goalId, endDate: date }), [core, goal.goalId, date]);
  const words = check.ok ? check.value : { problem: check.error, hint: null, moved: null };

  const save = () => {
    if (words.problem !== null) return;
    if (store.updateGoal(goal.goalId, { endDate: date }).ok) {
      if (words.moved) store.toast(words.moved, 'good');
      onClose();
    }
  };

  return (
    <Dialog
      title="Move the date"
      sub={moveDate.subtitle}
      onClose={onClose}
      footer={
        <>
          <button type="button" class="button" onClick={onClose}>
            Cancel
          </button>
          <button type="button" class="button button--primary" disabled={words.problem !== null} onClick={save}>
            Move the date
          </button>
        </>
      }
    >
      <div class="goal-form">
        <fieldset class="goal-fieldset">
          <legend>How much more time?</legend>
          <div class="chip-row">
            {moveDate.choices.map((choice) => (
              <button
                key={choice.weeks}
                type="button"
                class="goal-toggle"
                aria-pressed={choice.date === date ? 'true' : 'false'}
                onClick={() => setDate(choice.date)}
              >
                {choice.label}
              </button>
            ))}
          </div>
        </fieldset>
        <div class="goal-field">
          <label for={fieldId}>New end date</label>
          <input
            id={fieldId}
            type="date"
            value={date}
            aria-invalid={words.problem !== null ? 'true' : undefined}
            aria-describedby={`${fieldId}-note`}
            onInput={(event) => setDate(event.currentTarget.value)}
          />
          <p id={`${fieldId}-note`} class={words.problem !== null ? 'goal-error' : 'goal-small goal-quiet'}>
            {words.problem ?? words.hint}
          </p>
        </div>
      </div>
    </Dialog>
  );
}
