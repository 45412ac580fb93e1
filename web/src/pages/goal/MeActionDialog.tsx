// The Me Action form: one small step for the goal, a habit to repeat or a
// task to do once, with an optional link and note. The core says what is
// wrong with what was typed and writes the link out in full.
import { useId, useMemo, useState } from 'preact/hooks';
import { useApp } from '../../app/app-context';
import { ConfirmButton } from '../../controls/ConfirmButton';
import { SegmentedControl } from '../../controls/SegmentedControl';
import type { GoalFoundView, MeAction } from '../../core/protocol';
import { Dialog } from '../../frame/Dialog';

type Props = { goal: GoalFoundView; actionId?: string; onClose: () => void };

type Kind = 'task' | 'habit';
type Repeat = 'daily' | 'weekly';

export function MeActionDialog({ goal, actionId, onClose }: Props) {
  const { core, store } = useApp();
  const editing = actionId ? store.getState().data.actions.find((a) => a.id === actionId) : undefined;
  const [form, setForm] = useState(() => formOf(editing));
  const [errors, setErrors] = useState(false);
  const id = useId();
  const check = useMemo(() => core.call('meActionCheck', { text: form.text, link: form.link }), [core, form.text, form.link]);
  const problems = check.ok ? check.value : { text: check.error, link: null, href: null };
  const set = <K extends keyof Form>(key: K, value: Form[K]) => setForm((now) => ({ ...now, [key]: value }));
  const ideas = editing ? [] : goal.actionIdeas;

  const save = () => {
    setErrors(true);
    if (problems.text !== null || problems.link !== null) return;
    const text = form.text.trim();
    const note = form.note.trim();
    const habit = form.kind === 'habit';
    const due = !habit && form.due !== '' ? form.due : null;
    if (editing) {
      const saved = store.updateAction(editing.id, {
        text,
        kind: form.kind,
        repeat: habit ? form.repeat : null,
        dueDate: due,
        link: problems.href,
        note: note === '' ? null : note,
      });
      if (!saved.ok) return;
      store.toast('Saved', 'good');
    } else {
      const added = store.addAction(goal.goalId, {
        text,
        kind: form.kind,
        ...(habit ? { repeat: form.repeat } : {}),
        ...(due ? { dueDate: due } : {}),
        ...(problems.href ? { link: problems.href } : {}),
        ...(note ? { note } : {}),
      });
      if (!added.ok) return;
      store.toast('Me Action added', 'good');
    }
    onClose();
  };

  const remove = () => {
    if (!editing || !store.removeAction(editing.id).ok) return;
    store.toast('Me Action removed', 'good', { undo: true });
    onClose();
  };

  const showText = errors && problems.text !== null;
  const showLink = errors && problems.link !== null;
  return (
    <Dialog
      title={editing ? 'Edit Me Action' : 'Add a Me Action'}
      sub={goal.name}
      onClose={onClose}
      footer={
        <>
          {editing && <ConfirmButton label="Remove" confirmLabel="Remove this Me Action" onConfirm={remove} class="goal-foot-start" />}
          <button type="button" class="button" onClick={onClose}>
            Cancel
          </button>
          <button type="button" class="button button--primary" onClick={save}>
            {editing ? 'Save changes' : 'Add Me Action'}
          </button>
        </>
      }
    >
      <div class="goal-form">
        <div class="goal-field">
          <label for={`${id}-text`}>What will I do?</label>
          <input
            id={`${id}-text`}
            type="text"
            maxLength={120}
            placeholder="A small, clear step"
            value={form.text}
            aria-invalid={showText ? 'true' : undefined}
            aria-describedby={showText ? `${id}-text-note` : undefined}
            onInput={(event) => set('text', event.currentTarget.value)}
            onKeyDown={(event) => {
              if (event.key === 'Enter') {
                event.preventDefault();
                save();
              }
            }}
          />
          {showText && (
            <p id={`${id}-text-note`} class="goal-error">
              {problems.text}
            </p>
          )}
        </div>
        {ideas.length > 0 && (
          <fieldset class="goal-fieldset">
            <legend>Ideas for this goal</legend>
            <div class="chip-row">
              {ideas.map((idea) => (
                <button key={idea} type="button" class="goal-toggle" onClick={() => set('text', idea)}>
                  {idea}
                </button>
              ))}
            </div>
          </fieldset>
        )}
        <fieldset class="goal-fieldset">
          <legend>What kind of step is it?</legend>
          <SegmentedControl<Kind>
            label="What kind of step is it?"
            value={form.kind}
            options={[
              { value: 'task', label: 'A one-time task' },
              { value: 'habit', label: 'A habit I repeat' },
            ]}
            onChange={(kind) => set('kind', kind)}
          />
        </fieldset>
        {form.kind === 'habit' ? (
          <fieldset class="goal-fieldset">
            <legend>How often?</legend>
            <SegmentedControl<Repeat>
              label="How often?"
              value={form.repeat}
              options={[
                { value: 'daily', label: 'Every day' },
                { value: 'weekly', label: 'Every week' },
              ]}
              onChange={(repeat) => set('repeat', repeat)}
            />
          </fieldset>
        ) : (
          <div class="goal-field">
            <label for={`${id}-due`}>Due date, if it has one</label>
            <input id={`${id}-due`} type="date" value={form.due} onInput={(event) => set('due', event.currentTarget.value)} />
          </div>
        )}
        <div class="goal-field">
          <label for={`${id}-link`}>Link, if it helps</label>
          <input
            id={`${id}-link`}
            type="text"
            inputMode="url"
            placeholder="A page, a video or a booking form"
            value={form.link}
            aria-invalid={showLink ? 'true' : undefined}
            aria-describedby={showLink ? `${id}-link-note` : undefined}
            onInput={(event) => set('link', event.currentTarget.value)}
          />
          {showLink && (
            <p id={`${id}-link-note`} class="goal-error">
              {problems.link}
            </p>
          )}
        </div>
        <div class="goal-field">
          <label for={`${id}-note`}>Note, if it helps</label>
          <input id={`${id}-note`} type="text" maxLength={160} value={form.note} onInput={(event) => set('note', event.currentTarget.value)} />
        </div>
      </div>
    </Dialog>
  );
}

type Form = { text: string; kind: Kind; repeat: Repeat; due: string; link: string; note: string };

function formOf(action: MeAction | undefined): Form {
  return {
    text: action?.text ?? '',
    kind: action?.kind ?? 'task',
    repeat: action?.repeat ?? 'daily',
    due: action?.dueDate ?? '',
    link: action?.link ?? '',
    note: action?.note ?? '',
  };
}
