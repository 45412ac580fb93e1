// The Me Dos that matter most today. A Me Do ticked on this visit stays in
// the list, struck through, until Home is left, so a tick never makes a row
// jump away.
import { Plus } from 'lucide-preact';
import { memo } from 'preact/compat';
import type { HomeView } from '../../core/protocol';
import { CheckButton } from '../../controls/CheckButton';

type Props = {
  toDo: HomeView['toDo'];
  /** How many rows to show: five on the desk, three on a phone. */
  limit: number;
  compact?: boolean;
  onToggle: (meDoId: string) => void;
  onEdit: (meDoId: string) => void;
  onAdd: () => void;
  onSeeAll: () => void;
};

/** Drawn again only when its section of Home's answer changes. */
export const ToDoForMe = memo(function ToDoForMe({ toDo, limit, compact = false, onToggle, onEdit, onAdd, onSeeAll }: Props) {
  const items = toDo.items.slice(0, limit);
  return (
    <section class="home-card home-todo" aria-labelledby="home-todo-title">
      <header class="home-card__head">
        <h2 id="home-todo-title">To Do for Me</h2>
        {toDo.any && (
          <button type="button" class="home-quiet-button" onClick={onSeeAll}>
            See all
          </button>
        )}
      </header>
      {items.length === 0 ? (
        <div class="home-empty">
          <p>{toDo.empty}</p>
          <button type="button" class="home-button" onClick={onAdd}>
            <Plus size={16} aria-hidden="true" /> {toDo.add}
          </button>
        </div>
      ) : (
        <>
          <ul class="home-rows">
            {items.map((item) => {
              const small = compact ? [item.due, item.motivation].filter(Boolean).join(' · ') : item.motivation;
              return (
                <li key={item.meDoId} class={`home-todo__row${item.done ? ' is-done' : ''}`}>
                  <CheckButton label={item.item} checked={item.done} onChange={() => onToggle(item.meDoId)} size={26} />
                  <div class="home-todo__text">
                    <button
                      type="button"
                      class="home-link-button"
                      aria-label={`Edit ${item.item}`}
                      onClick={() => onEdit(item.meDoId)}
                    >
                      {item.item}
                    </button>
                    {small && <span class="home-small">{small}</span>}
                    {!compact && (item.due || item.chip) && (
                      <span class="home-meta">
                        {item.due && <span>{item.due}</span>}
                        {item.chip && <span class="home-chip">{item.chip}</span>}
                      </span>
                    )}
                  </div>
                </li>
              );
            })}
          </ul>
          <button type="button" class="home-quiet-button" onClick={onAdd}>
            <Plus size={16} aria-hidden="true" /> Add a Me Do
          </button>
        </>
      )}
    </section>
  );
});
