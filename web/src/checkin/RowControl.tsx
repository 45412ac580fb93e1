// The control of one row, shaped by the measure's kind. It only reports the
// value to save; the dialog decides whether it may be saved and saves it.
import { Check } from 'lucide-preact';
import { useState } from 'preact/hooks';
import type { CheckInRow, CheckInRows } from '../core/protocol';
import { NumberStepper } from '../controls/NumberStepper';
import { FaceChoice } from './FaceChoice';

type Props = {
  row: CheckInRow;
  rows: CheckInRows;
  single: boolean;
  /** Saves the value; false when it was not saved. */
  onSave: (value: number) => boolean;
};

export function RowControl({ row, rows, single, onSave }: Props) {
  const phrase = rows.day.phrase;
  const blocked = row.startsLater !== null;
  switch (row.kind) {
    case 'howOften':
      return <HowOften row={row} phrase={phrase} single={single} blocked={blocked} onSave={onSave} />;
    case 'howMuch':
      return <HowMuch row={row} phrase={phrase} blocked={blocked} onSave={onSave} />;
    case 'stayUnder':
      return <StayUnder row={row} phrase={phrase} blocked={blocked} onSave={onSave} />;
    case 'moveNumber':
      return <MoveNumber row={row} phrase={phrase} blocked={blocked} onSave={onSave} />;
    case 'howItFeels':
      return (
        <FaceChoice
          faces={rows.faces}
          size={single ? 44 : 36}
          label={`${row.label}, ${phrase}`}
          disabled={blocked}
          onPick={onSave}
        />
      );
    case 'doneOrNot':
      return row.done ? (
        <p class="checkin-done">This one is done.</p>
      ) : (
        <button
          type="button"
          class={`checkin-tap${single ? ' is-large' : ''}`}
          data-autofocus={single ? '' : undefined}
          disabled={blocked}
          onClick={() => onSave(1)}
        >
          <Check size={18} aria-hidden="true" /> Mark as done
        </button>
      );
  }
}

type KindProps = { row: CheckInRow; phrase: string; blocked: boolean; onSave: (value: number) => boolean };

function HowOften({ row, phrase, single, blocked, onSave }: KindProps & { single: boolean }) {
  const [more, setMore] = useState(false);
  const [count, setCount] = useState(2);
  return (
    <div class="checkin-control">
      <button
        type="button"
        class={`checkin-tap${single ? ' is-large' : ''}`}
        data-autofocus={single ? '' : undefined}
        disabled={blocked}
        onClick={() => onSave(1)}
      >
        <Check size={18} aria-hidden="true" /> I did it {phrase}
      </button>
      {!more ? (
        <button type="button" class="checkin-quiet" disabled={blocked} onClick={() => setMore(true)}>
          More than once
        </button>
      ) : (
        <span class="checkin-inline">
          <NumberStepper value={count} min={1} max={99} label={`${row.unit} ${phrase}`} onChange={(n) => setCount(Math.round(n))} />
          <button type="button" class="checkin-save" disabled={blocked} onClick={() => onSave(count) && setMore(false)}>
            Check in {count}
          </button>
        </span>
      )}
    </div>
  );
}

function HowMuch({ row, phrase, blocked, onSave }: KindProps) {
  const [text, setText] = useState('');
  const save = () => {
    if (text.trim() !== '' && onSave(Number(text))) setText('');
  };
  return (
    <div class="checkin-control">
      <div class="checkin-quick" role="group" aria-label={`Quick amounts for ${row.label}`}>
        {row.quick.map((amount) => (
          <button key={amount.value} type="button" aria-label={amount.spoken} disabled={blocked} onClick={() => onSave(amount.value)}>
            {amount.text}
          </button>
        ))}
      </div>
      <span class="checkin-inline">
        <input
          type="number"
          inputMode="decimal"
          min={0}
          step="any"
          placeholder="Other"
          aria-label={`${row.label}, ${row.unit} ${phrase}`}
          value={text}
          onInput={(event) => setText((event.target as HTMLInputElement).value)}
          onKeyDown={(event) => event.key === 'Enter' && save()}
        />
        {row.unit && <span class="checkin-unit">{row.unit}</span>}
        <button type="button" class="checkin-save" disabled={blocked || text.trim() === ''} onClick={save}>
          Check in
        </button>
      </span>
    </div>
  );
}

function StayUnder({ row, phrase, blocked, onSave }: KindProps) {
  const [amount, setAmount] = useState(1);
  return (
    <div class="checkin-control">
      <span class="checkin-inline">
        <NumberStepper value={amount} min={0} max={9999} label={`${row.unit} ${phrase}`} onChange={setAmount} />
        <span class="checkin-unit">
          {row.unit} {phrase}
        </span>
        <button type="button" class="checkin-save" disabled={blocked} onClick={() => onSave(amount)}>
          Check in
        </button>
      </span>
      <button type="button" class="checkin-quiet" disabled={blocked} onClick={() => onSave(0)}>
        None {phrase}
      </button>
    </div>
  );
}

function MoveNumber({ row, phrase, blocked, onSave }: KindProps) {
  const latest = row.latest === null ? '' : String(row.latest);
  const [text, setText] = useState(latest);
  const save = () => {
    if (text.trim() !== '') onSave(Number(text));
  };
  return (
    <div class="checkin-control">
      <span class="checkin-inline">
        <input
          type="number"
          inputMode="decimal"
          step="any"
          placeholder={latest || '0'}
          aria-label={`${row.label}, the reading ${phrase}${row.unit ? ` in ${row.unit}` : ''}`}
          value={text}
          onFocus={(event) => (event.target as HTMLInputElement).select()}
          onInput={(event) => setText((event.target as HTMLInputElement).value)}
          onKeyDown={(event) => event.key === 'Enter' && save()}
        />
        {row.unit && <span class="checkin-unit">{row.unit}</span>}
        <button type="button" class="checkin-save" disabled={blocked || text.trim() === ''} onClick={save}>
          Check in
        </button>
      </span>
    </div>
  );
}
