// The rows of To Do for Me and Done: the tick, the item as the button that
// opens the form, when it is due or was done, its priority, and a meta line
// with the reason, the scorecards and the goal. Compact rows (the phone)
// leave out the scorecards and "Why it matters".
import { AlarmClock, CalendarCheck, CalendarClock, Compass, Flag, Target } from 'lucide-preact';
import type { ComponentType } from 'preact';
import { CheckButton } from '../../controls/CheckButton';
import type { MeDoReasonKey, MeDoRow } from '../../core/protocol';

const reasonIcons: Record<MeDoReasonKey, ComponentType<{ size?: number; 'aria-hidden'?: 'true' }>> = {
  overdue: AlarmClock,
  dueToday: CalendarCheck,
  dueSoon: CalendarClock,
  helpsBehindGoal: Compass,
  highPriority: Flag,
};

type Props = {
  rows: readonly MeDoRow[];
  compact: boolean;
  onToggle: (meDoId: string, place: number) => void;
  onEdit: (meDoId: string) => void;
};

export function MeDoRows({ rows, compact, onToggle, onEdit }: Props) {
  return (
    <ul class="medos-rows">
      {rows.map((row, place) => (
        <MeDoRowItem key={row.meDoId} row={row} compact={compact} onToggle={() => onToggle(row.meDoId, place)} onEdit={onEdit} />
      ))}
    </ul>
  );
}

function MeDoRowItem({ row, compact, onToggle, onEdit }: { row: MeDoRow; compact: boolean; onToggle: () => void; onEdit: (id: string) => void }) {
  const Icon = row.reason ? reasonIcons[row.reason.key] : null;
  const chips = compact ? [] : row.scorecards;
  const meta = row.reason !== null || chips.length > 0 || row.goalName !== null;
  return (
    <li class={`medos-row${row.done ? ' is-done' : ''}`}>
      <CheckButton label={row.item} checked={row.done} onChange={onToggle} size={26} />
      <div class="medos-row__body">
        <button type="button" class="medos-row__open" onClick={() => onEdit(row.meDoId)}>
          <span class="medos-row__item">{row.item}</span>
          <span class="medos-row__side">
            <span class="medos-row__when">
              {row.dueHidden && <span class="visually-hidden">{row.dueHidden}</span>}
              {row.when}
            </span>
            <span class="medos-row__priority">
              Priority <strong>{row.priority}</strong>
            </span>
          </span>
        </button>
        {meta && (
          <div class="medos-row__meta">
            {row.reason && Icon && (
              <span class="medos-chip medos-chip--strong">
                <Icon size={14} aria-hidden="true" /> {row.reason.label}
              </span>
            )}
            {chips.map((card) => (
              <span key={card.id} class="chip chip--scorecard" data-sc={card.id}>
                {card.name}
              </span>
            ))}
            {row.goalName !== null && (
              <span class="medos-chip medos-chip--goal">
                <Target size={14} aria-hidden="true" />
                <span class="visually-hidden">Goal: </span>
                {row.goalName}
              </span>
            )}
          </div>
        )}
        {!compact && row.motivation !== null && (
          <p class="medos-row__why">
            <span class="medos-row__why-label">Why it matters</span> {row.motivation}
          </p>
        )}
      </div>
    </li>
  );
}
