// The Me Do form: adds a Me Do, or edits one, with every field of the record.
// The core gives what the form opens with and the goals it offers, and says
// what is wrong with what was typed; the form keeps its own copy of the
// fields until Save, and Cancel throws it away.
import { useId, useMemo, useRef, useState } from 'preact/hooks';
import { useApp } from '../../app/app-context';
import { usePageView } from '../../app/use-page-view';
import { ViewError } from '../../app/ViewError';
import { ConfirmButton } from '../../controls/ConfirmButton';
import { NumberStepper } from '../../controls/NumberStepper';
import { ScorecardPicker } from '../../controls/ScorecardPicker';
import { TermLabel } from '../../controls/TermLabel';
import type { MeDoFormView, MeDoInput } from '../../core/protocol';
import { Dialog } from '../../frame/Dialog';
import { withGoalScorecard } from './goal-choice';
import './me-do-form.css';

type Props = { meDoId?: string; onClose: () => void };

export function MeDoFormDialog({ meDoId, onClose }: Props) {
  const form = usePageView('meDoForm', meDoId ? { meDoId } : {}, { followPlan: false });
  if (!form.ok) {
    return (
      <Dialog title="Me Do" onClose={onClose}>
        <ViewError what="The Me Do form" error={form.error} />
      </Dialog>
    );
  }
  return <MeDoFormBody view={form.value} onClose={onClose} />;
}

type Fields = MeDoFormView['fields'];

function MeDoFormBody({ view, onClose }: { view: MeDoFormView; onClose: () => void }) {
  const { core, store } = useApp();
  const [fields, setFields] = useState<Fields>(() => ({ ...view.fields, scorecards: [...view.fields.scorecards] }));
  const [tried, setTried] = useState(false);
  const id = useId();
  const itemBox = useRef<HTMLInputElement>(null);
  const dueBox = useRef<HTMLInputElement>(null);
  const check = useMemo(
    () => core.call('meDoFormCheck', { item: fields.item, start: fields.start, due: fields.due }),
    [core, fields.item, fields.start, fields.due],
  );
  const problems = check.ok ? check.value : { item: check.error, due: null };
  const set = <K extends keyof Fields>(key: K, value: Fields[K]) => setFields((now) => ({ ...now, [key]: value }));

  const goals = [...(view.inactiveGoal ? [view.inactiveGoal] : []), ...view.goalGroups.flatMap((group) => group.goals)];
  const chooseGoal = (goalId: string) => {
    const goal = goals.find((option) => option.goalId === goalId);
    setFields((now) => ({
      ...now,
      goalId,
      scorecards: goal ? withGoalScorecard(now.scorecards, goal.scorecardId) : now.scorecards,
    }));
  };

  const save = () => {
    setTried(true);
    if (problems.item !== null) {
      itemBox.current?.focus();
      return;
    }
    if (problems.due !== null) {
      dueBox.current?.focus();
      return;
    }
    const input: MeDoInput = {
      item: fields.item,
      description: fields.description,
      ...(fields.start ? { start: fields.start } : {}),
      ...(fields.due ? { due: fields.due } : {}),
      priority: fields.priority,
      scorecards: fields.scorecards,
      ...(fields.goalId ? { goalId: fields.goalId } : {}),
      motivation: fields.motivation,
      ifNot: fields.ifNot,
    };
    if (view.editing && view.meDoId) {
      if (!store.editMeDo(view.meDoId, input).ok) return;
      store.toast('Me Do saved');
    } else {
      if (!store.addMeDo(input).ok) return;
      store.toast('Me Do added', 'good');
    }
    onClose();
  };

  const remove = () => {
    if (!view.meDoId || !store.removeMeDo(view.meDoId).ok) return;
    store.toast('Me Do removed');
    onClose();
  };

  const itemProblem = tried ? problems.item : null;
  const dueProblem = tried ? problems.due : null;
  return (
    <Dialog
      title={view.title}
      sub={view.sub}
      onClose={onClose}
      class="medo-form"
      footer={
        <>
          {view.editing && (
            <ConfirmButton label="Remove" confirmLabel="Tap again to remove" onConfirm={remove} class="medo-form__remove" />
          )}
          <button type="button" class="button" onClick={onClose}>
            Cancel
          </button>
          <button type="button" class="button button--primary" onClick={save}>
            Save Me Do
          </button>
        </>
      }
    >
      <form
        class="medo-form__fields"
        noValidate
        onSubmit={(event) => {
          event.preventDefault();
          save();
        }}
      >
        <div class="medo-field">
          <label for={`${id}-item`}>To do for me</label>
          <input
            ref={itemBox}
            id={`${id}-item`}
            type="text"
            class="medo-input medo-input--large"
            maxLength={140}
            placeholder="Order the crib"
            value={fields.item}
            autofocus
            aria-invalid={itemProblem ? 'true' : undefined}
            aria-describedby={itemProblem ? `${id}-item-problem` : undefined}
            onInput={(event) => set('item', event.currentTarget.value)}
          />
          {itemProblem && (
            <p id={`${id}-item-problem`} class="medo-error" role="alert">
              {itemProblem}
            </p>
          )}
        </div>
        <div class="medo-field">
          <label for={`${id}-details`}>
            Details <span class="medo-optional">(optional)</span>
          </label>
          <textarea
            id={`${id}-details`}
            class="medo-input"
            rows={2}
            placeholder="Anything that helps you get it done"
            value={fields.description}
            onInput={(event) => set('description', event.currentTarget.value)}
          />
        </div>
        <div class="medo-form__dates">
          <div class="medo-field">
            <label for={`${id}-start`}>Start date</label>
            <input id={`${id}-start`} type="date" class="medo-input" value={fields.start} onInput={(event) => set('start', event.currentTarget.value)} />
          </div>
          <div class="medo-field">
            <label for={`${id}-due`}>Due date</label>
            <input
              ref={dueBox}
              id={`${id}-due`}
              type="date"
              class="medo-input"
              value={fields.due}
              aria-invalid={dueProblem ? 'true' : undefined}
              aria-describedby={dueProblem ? `${id}-due-problem` : undefined}
              onInput={(event) => set('due', event.currentTarget.value)}
            />
          </div>
          {dueProblem && (
            <p id={`${id}-due-problem`} class="medo-error medo-form__dates-problem" role="alert">
              {dueProblem}
            </p>
          )}
        </div>
        <div class="medo-field">
          <span class="medo-label" aria-hidden="true">
            Priority
          </span>
          <NumberStepper label="Priority" value={fields.priority} min={1} max={10} step={1} onChange={(value) => set('priority', value)} />
          <p class="medo-hint">1 is low, 10 is high</p>
        </div>
        <fieldset class="medo-fieldset">
          <legend>
            Which Me is it for?{view.scorecardTerm ?? ''}
          </legend>
          <ScorecardPicker value={fields.scorecards} max={4} onChange={(value) => set('scorecards', value)} />
          <p class="medo-hint">Pick up to four. This is what ties a Me Do to your plan.</p>
        </fieldset>
        <div class="medo-field">
          <label for={`${id}-goal`}>
            <TermLabel term="goal" /> <span class="medo-optional">(optional)</span>
          </label>
          <select id={`${id}-goal`} class="medo-input" value={fields.goalId} onChange={(event) => chooseGoal(event.currentTarget.value)}>
            <option value="">No goal</option>
            {view.inactiveGoal && <option value={view.inactiveGoal.goalId}>{view.inactiveGoal.name}</option>}
            {view.goalGroups.map((group) => (
              <optgroup key={group.scorecardId} label={group.name}>
                {group.goals.map((goal) => (
                  <option key={goal.goalId} value={goal.goalId}>
                    {goal.name}
                  </option>
                ))}
              </optgroup>
            ))}
          </select>
          {view.noGoals && <p class="medo-hint">{view.noGoals}</p>}
        </div>
        <div class="medo-field">
          <label for={`${id}-why`}>Why it matters</label>
          <input
            id={`${id}-why`}
            type="text"
            class="medo-input"
            placeholder="A safe place for the baby to sleep"
            value={fields.motivation}
            onInput={(event) => set('motivation', event.currentTarget.value)}
          />
        </div>
        <div class="medo-field">
          <label for={`${id}-ifnot`}>If I don't do it</label>
          <input
            id={`${id}-ifnot`}
            type="text"
            class="medo-input"
            placeholder="We are scrambling the week she arrives"
            value={fields.ifNot}
            onInput={(event) => set('ifNot', event.currentTarget.value)}
          />
        </div>
        {/* Enter in a text box saves, as the footer's button does. */}
        <button type="submit" hidden tabIndex={-1} aria-hidden="true" />
      </form>
    </Dialog>
  );
}
