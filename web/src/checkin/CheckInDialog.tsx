// The check-in dialog: one measure, or every measure due today. Each tap
// saves at once through the store; the dialog keeps only what it saved (to
// undo it), the chosen day and the note, all forgotten when it closes.
import { useEffect, useMemo, useRef, useState } from 'preact/hooks';
import { useStoreSelect } from '../app/app-context';
import { usePageView } from '../app/use-page-view';
import { ViewError } from '../app/ViewError';
import type { CheckInRow, DateKey } from '../core/protocol';
import { Dialog } from '../frame/Dialog';
import type { PlanStore } from '../store/plan-store';
import { CheckInRowView } from './CheckInRowView';
import { dayBefore } from './day-keys';
import { DayChooser, type DayChoice } from './DayChooser';
import { NoteField } from './NoteField';
import './checkin.css';

type Props = { store: PlanStore; measureId: string | null };

/** The ids made here that the plan holds; new check-ins stand at its end, so it is read from there. */
function heldOf(made: Record<string, string[]>, checkIns: readonly { id: string }[]): Record<string, string[]> {
  const wanted = new Set(Object.values(made).flat());
  const held = new Set<string>();
  for (let i = checkIns.length - 1; i >= 0 && held.size < wanted.size; i -= 1) {
    const id = checkIns[i]!.id;
    if (wanted.has(id)) held.add(id);
  }
  const result: Record<string, string[]> = {};
  for (const [measureId, ids] of Object.entries(made)) result[measureId] = ids.filter((id) => held.has(id));
  return result;
}

export function CheckInDialog({ store, measureId }: Props) {
  const [anyway, setAnyway] = useState(false);
  // The measures shown are fixed when the dialog opens (or "Check in anyway"
  // is pressed), so a measure stays on screen after it is checked in.
  const list = usePageView('checkInList', { measureId, anyway }, { followPlan: false });
  const [choice, setChoice] = useState<DayChoice>('today');
  const [typedDay, setTypedDay] = useState<DateKey | undefined>(undefined);
  // The check-ins made here, by measure; those the plan still holds show as
  // saved, so an undo anywhere (a key, a toast) and a redo show in the rows.
  const [made, setMade] = useState<Record<string, string[]>>({});
  const checkIns = useStoreSelect((state) => state.data.checkIns);
  const saved = useMemo(() => heldOf(made, checkIns), [made, checkIns]);
  const [note, setNote] = useState({ open: false, text: '' });
  // Its confirmations belong to this dialog: they go with it, rather than
  // standing over the page or the next dialog.
  const toasts = useRef<string[]>([]);
  const say = (text: string, tone?: 'good') => toasts.current.push(store.toast(text, tone));
  useEffect(() => () => toasts.current.forEach((id) => store.dismissToast(id)), [store]);

  const ids = list.ok ? list.value.measureIds : [];
  // The rows read again whenever the plan changes (a save, an undo).
  const rows = usePageView('checkInRows', typedDay ? { measureIds: ids, day: typedDay } : { measureIds: ids });
  const today = rows.ok ? rows.value.today : undefined;
  const day = rows.ok ? rows.value.day.key : undefined;

  // A typed day outside the range is moved to its nearest end by the core.
  useEffect(() => {
    if (typedDay !== undefined && day !== undefined && day !== typedDay) setTypedDay(day);
  }, [day, typedDay]);

  const close = () => store.closeCheckIn();
  const single = list.ok && list.value.mode === 'single';

  const choose = (next: DayChoice) => {
    setChoice(next);
    if (!today) return;
    if (next === 'today') setTypedDay(undefined);
    else if (next === 'yesterday') setTypedDay(dayBefore(today));
  };

  const save = (row: CheckInRow, value: number): boolean => {
    if (!Number.isFinite(value) || row.startsLater !== null || day === undefined) return false;
    if (value < 0 && !row.negative) return false;
    const text = note.text.trim();
    const answer = store.checkIn(row.measureId, value, day, text === '' ? undefined : text);
    if (!answer.ok) {
      say(`The check-in was not saved. ${answer.error}`);
      return false;
    }
    const id = answer.value?.id;
    if (!id) return false;
    setMade((all) => ({ ...all, [row.measureId]: [...(all[row.measureId] ?? []), id] }));
    setNote({ open: false, text: '' });
    say('Checked in', 'good');
    return true;
  };

  // The dialog's undo and the page's are one history: the last check-in made
  // here is undone as a step (so it can be redone), an earlier one is
  // removed as a change of its own.
  const undo = (row: CheckInRow) => {
    const last = (saved[row.measureId] ?? []).at(-1);
    if (!last) return;
    const top = store.history().undo.at(-1);
    if (top?.operation === 'checkIn' && top.subject === last) store.undo();
    else store.removeCheckIn(last);
  };

  if (!list.ok || !rows.ok) {
    return (
      <Dialog title="Check in" onClose={close} footer={<CloseButton onClose={close} strong />}>
        <ViewError what="the check-in" error={list.ok ? (rows.ok ? '' : rows.error) : list.error} />
      </Dialog>
    );
  }
  const groups = rows.value.groups;
  const shown = groups.reduce((n, group) => n + group.rows.length, 0);
  const state = list.value.state;
  const gone = state === 'gone' || (single && shown === 0);
  const savedCount = groups.reduce(
    (n, group) => n + group.rows.filter((row) => (saved[row.measureId] ?? []).length > 0).length,
    0,
  );
  const everything = shown > 0 && savedCount === shown;
  const sub = single && groups[0] ? groups[0].goalName : rows.value.heading;

  const footer = (
    <div class="checkin-foot">
      {state === 'anyway' && <span class="checkin-small">Nothing was due. These are all your active goals.</span>}
      <CloseButton onClose={close} strong={everything || shown === 0} />
    </div>
  );

  return (
    <Dialog title="Check in" sub={sub} onClose={close} footer={footer} class="checkin-dialog">
      {gone ? (
        <Empty title="This check-in is no longer in your plan" text="The goal, or this way to know, was removed." />
      ) : state === 'noGoals' ? (
        <Empty
          title="No goals to check in on yet"
          text="A check-in logs what happened for one of your goals. Add a goal and it will show up here."
        >
          <button
            type="button"
            class="checkin-save"
            onClick={() => {
              close();
              store.navigate('newGoal');
            }}
          >
            Add a goal
          </button>
        </Empty>
      ) : state === 'nothingDue' ? (
        <Empty
          title="Nothing is due right now"
          text="You are up to date. Each goal comes due again on its own check-in rhythm."
        >
          <button type="button" class="checkin-soft" onClick={() => setAnyway(true)}>
            Check in anyway
          </button>
        </Empty>
      ) : (
        <div class="checkin-body">
          <DayChooser
            choice={choice}
            day={rows.value.day.key}
            earliest={rows.value.earliest}
            today={rows.value.today}
            onChoose={choose}
            onDay={setTypedDay}
          />
          <NoteField note={note} onChange={setNote} />
          {!single && shown >= 2 && <Progress done={savedCount} of={shown} />}
          {groups.map((group) => (
            <section key={group.goalId} class="checkin-group" aria-label={single ? undefined : group.goalName}>
              {!single && (
                <h3 class="checkin-group__head">
                  {group.goalName} <span class="checkin-small">{group.scorecardName}</span>
                </h3>
              )}
              <ul class="checkin-rows">
                {group.rows.map((row) => (
                  <CheckInRowView
                    key={row.measureId}
                    row={row}
                    rows={rows.value}
                    single={single}
                    saved={saved[row.measureId] ?? []}
                    onSave={(value) => save(row, value)}
                    onUndo={() => undo(row)}
                  />
                ))}
              </ul>
            </section>
          ))}
        </div>
      )}
    </Dialog>
  );
}

function CloseButton({ onClose, strong }: { onClose: () => void; strong: boolean }) {
  return (
    <button type="button" class={strong ? 'checkin-save' : 'checkin-soft'} onClick={onClose}>
      Close
    </button>
  );
}

function Progress({ done, of }: { done: number; of: number }) {
  const all = done === of;
  return (
    <div class="checkin-progress">
      <div class="checkin-progress__bar" role="progressbar" aria-valuemin={0} aria-valuemax={of} aria-valuenow={done} aria-label="Checked in">
        <span style={{ width: `${(done / of) * 100}%` }} />
      </div>
      <p class="checkin-small" role="status">
        {all ? 'That is everything for now.' : `${done} of ${of} checked in`}
      </p>
    </div>
  );
}

function Empty({ title, text, children }: { title: string; text: string; children?: preact.ComponentChildren }) {
  return (
    <div class="checkin-empty">
      <h3>{title}</h3>
      <p>{text}</p>
      {children}
    </div>
  );
}
