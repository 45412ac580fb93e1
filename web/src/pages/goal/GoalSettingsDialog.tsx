// Goal settings: its name, what and why, area, end date, check-in rhythm,
// the other scorecards it counts in, and where it stands (active, in Later,
// done, or removed with its check-ins).
import { useId, useMemo, useState } from 'preact/hooks';
import { useApp } from '../../app/app-context';
import { ConfirmButton } from '../../controls/ConfirmButton';
import { SegmentedControl } from '../../controls/SegmentedControl';
import { TermLabel } from '../../controls/TermLabel';
import { useVocabulary } from '../../controls/use-vocabulary';
import type { Goal, GoalFoundView, GoalState, Rhythm, ScorecardId } from '../../core/protocol';
import { Dialog } from '../../frame/Dialog';

type Props = { goal: GoalFoundView; onClose: () => void };

const stateToasts: Record<GoalState, string> = {
  active: 'This goal is active',
  later: 'Moved to Later',
  done: 'Marked as done',
};

export function GoalSettingsDialog({ goal, onClose }: Props) {
  const { core, store } = useApp();
  const record = store.getState().data.goals.find((g) => g.id === goal.goalId);
  const [form, setForm] = useState(() => formOf(record));
  const [errors, setErrors] = useState(false);
  const [refused, setRefused] = useState(false);
  const rhythms = useVocabulary().rhythms;
  const id = useId();
  const check = useMemo(
    () => core.call('goalSettingsCheck', { goalId: goal.goalId, name: form.name, endDate: form.endDate }),
    [core, goal.goalId, form.name, form.endDate],
  );
  const problems = check.ok ? check.value : { name: null, endDate: check.error, endHint: null };
  const set = <K extends keyof Form>(key: K, value: Form[K]) => setForm((now) => ({ ...now, [key]: value }));
  const { settings } = goal;
  const areas = form.area === '' || settings.areas.includes(form.area) ? settings.areas : [...settings.areas, form.area];

  const save = () => {
    setErrors(true);
    if (problems.name !== null || problems.endDate !== null) return;
    const saved = store.updateGoal(goal.goalId, {
      name: form.name.trim(),
      want: form.want.trim(),
      why: form.why.trim(),
      area: form.area,
      endDate: form.endDate,
      rhythm: form.rhythm,
      alsoIn: form.alsoIn,
    });
    if (!saved.ok) return;
    store.toast('Goal saved', 'good');
    onClose();
  };

  const changeState = (state: GoalState) => {
    if (state === 'active' && goal.activeFull) {
      setRefused(true);
      return;
    }
    setRefused(false);
    if (store.setGoalState(goal.goalId, state).ok) store.toast(stateToasts[state], 'good', { undo: true });
  };

  const remove = () => {
    if (!store.removeGoal(goal.goalId).ok) return;
    store.toast('Goal removed', 'good', { undo: true });
    onClose();
    store.navigate('scorecard', goal.where.scorecardId);
  };

  const note = (field: string) => `${id}-${field}-note`;
  const toggleAlso = (scorecard: ScorecardId) =>
    set('alsoIn', form.alsoIn.includes(scorecard) ? form.alsoIn.filter((s) => s !== scorecard) : [...form.alsoIn, scorecard]);

  return (
    <Dialog
      title="Goal settings"
      sub={settings.subtitle}
      wide
      onClose={onClose}
      footer={
        <>
          <button type="button" class="button" onClick={onClose}>
            Cancel
          </button>
          <button type="button" class="button button--primary" onClick={save}>
            Save changes
          </button>
        </>
      }
    >
      <div class="goal-form">
        <div class="goal-field">
          <label for={`${id}-name`}>
            <TermLabel term="goal" />
          </label>
          <input
            id={`${id}-name`}
            type="text"
            maxLength={60}
            value={form.name}
            aria-invalid={errors && problems.name !== null ? 'true' : undefined}
            aria-describedby={errors && problems.name !== null ? note('name') : undefined}
            onInput={(event) => set('name', event.currentTarget.value)}
          />
          {errors && problems.name !== null && (
            <p id={note('name')} class="goal-error">
              {problems.name}
            </p>
          )}
        </div>
        <div class="goal-field">
          <label for={`${id}-want`}>What I want to do</label>
          <textarea id={`${id}-want`} rows={2} maxLength={240} value={form.want} onInput={(event) => set('want', event.currentTarget.value)} />
        </div>
        <div class="goal-field">
          <label for={`${id}-why`}>
            <TermLabel term="why" />
          </label>
          <textarea
            id={`${id}-why`}
            rows={2}
            maxLength={240}
            placeholder="Why do I want it?"
            value={form.why}
            onInput={(event) => set('why', event.currentTarget.value)}
          />
        </div>
        <div class="goal-field">
          <label for={`${id}-area`}>
            <TermLabel term="area" />
          </label>
          <select id={`${id}-area`} value={form.area} onChange={(event) => set('area', event.currentTarget.value)}>
            {form.area === '' && <option value="">No area</option>}
            {areas.map((area) => (
              <option key={area} value={area}>
                {area}
              </option>
            ))}
          </select>
        </div>
        <div class="goal-field">
          <label for={`${id}-end`}>
            <TermLabel term="evaluate" />: the end date
          </label>
          <input
            id={`${id}-end`}
            type="date"
            value={form.endDate}
            aria-invalid={errors && problems.endDate !== null ? 'true' : undefined}
            aria-describedby={note('end')}
            onInput={(event) => set('endDate', event.currentTarget.value)}
          />
          <p id={note('end')} class={errors && problems.endDate !== null ? 'goal-error' : 'goal-small goal-quiet'}>
            {errors ? (problems.endDate ?? problems.endHint) : problems.endHint}
          </p>
        </div>
        <fieldset class="goal-fieldset">
          <legend>
            <TermLabel term="checkin" />
          </legend>
          <SegmentedControl<Rhythm>
            label="How often I check in"
            value={form.rhythm}
            options={rhythms.map((r) => ({ value: r.rhythm, label: r.label }))}
            onChange={(rhythm) => set('rhythm', rhythm)}
          />
        </fieldset>
        <fieldset class="goal-fieldset">
          <legend>Also counts in</legend>
          <div class="chip-row">
            <span class="goal-chip" data-scorecard={goal.where.scorecardId}>
              {settings.homeChip}
            </span>
            <div class="chip-row" role="group" aria-label="Other scorecards this goal also counts in">
              {settings.others.map((other) => (
                <button
                  key={other.id}
                  type="button"
                  class="goal-toggle"
                  data-scorecard={other.id}
                  aria-pressed={form.alsoIn.includes(other.id) ? 'true' : 'false'}
                  onClick={() => toggleAlso(other.id)}
                >
                  {other.text}
                </button>
              ))}
            </div>
          </div>
          <p class="goal-small goal-quiet">{settings.alsoHint}</p>
        </fieldset>
        <fieldset class="goal-fieldset">
          <legend>Where this goal stands</legend>
          <p>{settings.stands}</p>
          {refused && (
            <p class="goal-error" role="alert">
              {settings.refused}
            </p>
          )}
          <div class="chip-row">
            {goal.state !== 'active' && (
              <button type="button" class="button button--small" onClick={() => changeState('active')}>
                Make active
              </button>
            )}
            {goal.state !== 'later' && (
              <button type="button" class="button button--small" onClick={() => changeState('later')}>
                Move to Later
              </button>
            )}
            {goal.state !== 'done' && (
              <button type="button" class="button button--small" onClick={() => changeState('done')}>
                Mark as done
              </button>
            )}
            <ConfirmButton label="Remove goal" confirmLabel="Remove it with its check-ins" onConfirm={remove} />
          </div>
        </fieldset>
      </div>
    </Dialog>
  );
}

type Form = {
  name: string;
  want: string;
  why: string;
  area: string;
  endDate: string;
  rhythm: Rhythm;
  alsoIn: ScorecardId[];
};

function formOf(goal: Goal | undefined): Form {
  return {
    name: goal?.name ?? '',
    want: goal?.want ?? '',
    why: goal?.why ?? '',
    area: goal?.area ?? '',
    endDate: goal?.endDate ?? '',
    rhythm: goal?.rhythm ?? 'weekly',
    alsoIn: [...(goal?.alsoIn ?? [])],
  };
}
