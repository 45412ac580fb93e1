// One measure in the dialog: its label and week so far, then its control, or,
// once saved here, a tick with what the week now comes to and a way to undo.
import { Check, Plus } from 'lucide-preact';
import { useEffect, useRef, useState } from 'preact/hooks';
import type { CheckInRow, CheckInRows } from '../core/protocol';
import { RowControl } from './RowControl';

type Props = {
  row: CheckInRow;
  rows: CheckInRows;
  single: boolean;
  /** Check-ins saved for this measure in this dialog, oldest first. */
  saved: readonly string[];
  onSave: (value: number) => boolean;
  onUndo: () => void;
};

const addsUp = new Set(['howOften', 'howMuch', 'stayUnder']);
/** The first thing a row's control lets the user press or type in. */
const controlSelector = 'button:not([disabled]), input:not([disabled])';

export function CheckInRowView({ row, rows, single, saved, onSave, onUndo }: Props) {
  const [adding, setAdding] = useState(false);
  const item = useRef<HTMLLIElement>(null);
  const undo = useRef<HTMLButtonElement>(null);
  const count = saved.length;
  const previous = useRef(count);

  // Right after a save the undo button takes the focus, and "Add more" closes.
  // Undoing the last save takes the undo button away: the focus goes to the
  // control that comes back in its place, not to the page behind the dialog.
  // Moved after the frame: moved while the change is put in the page, the
  // focus made the browser work out the styles halfway through the redraw
  // and again for the frame (measured: more work per tap, not less). Undo
  // stands on the line of the control just pressed, which is in view, so it
  // is not scrolled to (that would lay the page out once more).
  useEffect(() => {
    if (count > previous.current) {
      setAdding(false);
      undo.current?.focus({ preventScroll: true });
    } else if (count === 0 && previous.current > 0) {
      item.current?.querySelector<HTMLElement>(controlSelector)?.focus();
    }
    previous.current = count;
  }, [count]);

  const status = (
    <>
      {row.status && <span class="checkin-status">{row.status}</span>}
      {row.phrase && <span class="checkin-small">{row.phrase}</span>}
      {row.dayTotal && <span class="checkin-small">{row.dayTotal}</span>}
    </>
  );

  // The control pressed goes as the row turns into its saved form. Its focus
  // is let go of here, while the page's styles are clean: a focused element
  // taken out in the redraw makes the browser work out the styles halfway
  // through it (1 to 3 ms a tap on a large plan). Undo takes the focus after
  // the frame, as above; a save refused leaves the focus where it was.
  const saveHere = (value: number): boolean => {
    const done = onSave(value);
    const active = document.activeElement;
    if (done && active instanceof HTMLElement && item.current?.contains(active)) active.blur();
    return done;
  };

  if (count === 0) {
    return (
      <li ref={item} class="checkin-row" data-measure={row.measureId}>
        <div class="checkin-row__text">
          <span class="checkin-label">{row.label}</span>
          {status}
          {row.startsLater && <span class="checkin-warn">{row.startsLater}</span>}
        </div>
        <RowControl row={row} rows={rows} single={single} onSave={saveHere} />
      </li>
    );
  }

  return (
    <li ref={item} class="checkin-row is-saved" data-measure={row.measureId}>
      <div class="checkin-row__saved">
        <Check class="checkin-tick" size={20} aria-hidden="true" />
        <div class="checkin-row__text">
          <span class="checkin-label">{row.label}</span>
          {rows.day.savedEarlier ? <span class="checkin-status">{rows.day.savedEarlier}</span> : status}
          {rows.day.savedEarlier && row.dayTotal && <span class="checkin-small">{row.dayTotal}</span>}
        </div>
        <span class="checkin-row__after">
          {addsUp.has(row.kind) && !adding && (
            <button type="button" class="checkin-quiet" onClick={() => setAdding(true)}>
              <Plus size={16} aria-hidden="true" /> Add more
            </button>
          )}
          <button
            ref={undo}
            type="button"
            class="checkin-quiet"
            aria-label={count > 1 ? `Undo the last check-in for ${row.label}` : `Undo the check-in for ${row.label}`}
            onClick={onUndo}
          >
            {count > 1 ? 'Undo last' : 'Undo'}
          </button>
        </span>
      </div>
      {adding && (
        <div class="checkin-row__more">
          <RowControl row={row} rows={rows} single={single} onSave={onSave} />
          <button type="button" class="checkin-quiet" onClick={() => setAdding(false)}>
            Nothing more to add
          </button>
        </div>
      )}
    </li>
  );
}
