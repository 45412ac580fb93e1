// This week: what was carried over, one tile per day from Monday with its
// Me Dos and Me Actions, and what has no set day. The grid's columns follow
// its own width (a container query in me-dos.css).
import { Lock, Repeat } from 'lucide-preact';
import { CheckButton } from '../../controls/CheckButton';
import type { ActionLine, DateKey, MeDoLine, MeDoWeek } from '../../core/protocol';
import { RouteLink } from '../../controls/RouteLink';

type Props = {
  week: MeDoWeek;
  onToggle: (meDoId: string) => void;
  onEdit: (meDoId: string) => void;
  onToggleAction: (actionId: string, day: DateKey) => void;
};

export function ThisWeek({ week, onToggle, onEdit, onToggleAction }: Props) {
  const meDoLines = (lines: readonly MeDoLine[]) => (
    <ul class="medos-lines">
      {lines.map((line) => (
        <li key={line.meDoId} class={`medos-line${line.done ? ' is-done' : ''}`}>
          <CheckButton label={line.item} checked={line.done} onChange={() => onToggle(line.meDoId)} size={22} />
          <button type="button" class="medos-line__open" onClick={() => onEdit(line.meDoId)}>
            <span class="medos-line__item">{line.item}</span>
            <span class="medos-line__detail">{line.detail}</span>
          </button>
        </li>
      ))}
    </ul>
  );
  const actionLines = (lines: readonly ActionLine[]) => (
    <ul class="medos-lines">
      {lines.map((line) => (
        <ActionItem key={line.actionId} line={line} onToggle={onToggleAction} />
      ))}
    </ul>
  );

  return (
    <div class="medos-week">
      {week.carried.length > 0 && (
        <section class="tile medos-carried" aria-labelledby="medos-carried-title">
          <header class="medos-tile__head">
            <h2 id="medos-carried-title">Carried over</h2>
            <p class="quiet">Due before this week and still open</p>
          </header>
          {meDoLines(week.carried)}
        </section>
      )}
      <div class="medos-grid-box">
        <h2 class="visually-hidden" id="medos-week-title">This week</h2>
        <ul class="medos-grid" aria-labelledby="medos-week-title">
          {week.days.map((day) => (
            <li key={day.day} class={`tile medos-day${day.today ? ' is-today' : ''}`} aria-label={day.label}>
              <header class="medos-day__head">
                <h3>
                  {day.weekday} <span class="medos-day__date">{day.date}</span>
                </h3>
                {day.today && <span class="medos-chip medos-chip--strong">Today</span>}
                {day.progress && <span class="medos-day__progress">{day.progress}</span>}
              </header>
              {day.nothing && <p class="quiet">Nothing planned</p>}
              {day.meDos.length > 0 && (
                <div class="medos-group">
                  <h4>Me Dos</h4>
                  {meDoLines(day.meDos)}
                </div>
              )}
              {day.actions.length > 0 && (
                <div class="medos-group">
                  <h4>Me Actions</h4>
                  {actionLines(day.actions)}
                </div>
              )}
            </li>
          ))}
          <li class="tile medos-anytime" aria-labelledby="medos-anytime-title">
            <header class="medos-day__head">
              <h3 id="medos-anytime-title">Any time</h3>
              <p class="quiet">No set day</p>
            </header>
            {week.anyTime.length === 0 && week.weekly.length === 0 && <p class="quiet">Nothing waiting</p>}
            <div class="medos-anytime__groups">
              {week.anyTime.length > 0 && (
                <div class="medos-group">
                  <h4>Me Dos</h4>
                  {meDoLines(week.anyTime)}
                </div>
              )}
              {week.weekly.length > 0 && (
                <div class="medos-group">
                  <h4>Me Actions, once this week</h4>
                  {actionLines(week.weekly)}
                </div>
              )}
            </div>
          </li>
        </ul>
      </div>
    </div>
  );
}

function ActionItem({ line, onToggle }: { line: ActionLine; onToggle: (actionId: string, day: DateKey) => void }) {
  return (
    <li class={`medos-line${line.done ? ' is-done' : ''}`}>
      {line.locked || line.tickDay === null ? (
        <span class="medos-line__locked" title="Not yet">
          <Lock size={16} aria-hidden="true" />
          <span class="visually-hidden">Not yet: </span>
        </span>
      ) : (
        <CheckButton label={line.text} checked={line.done} onChange={() => onToggle(line.actionId, line.tickDay as DateKey)} size={22} />
      )}
      <span class="medos-line__open medos-line__action">
        <span class="medos-line__item">
          {line.habit && <Repeat size={14} aria-hidden="true" />} {line.text}
        </span>
        <RouteLink route={{ name: 'goal', id: line.goalId }} class="medos-line__goal">
          {line.goalName}
        </RouteLink>
      </span>
    </li>
  );
}
