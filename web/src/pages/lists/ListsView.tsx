// The lists: simple named checklists, each a card whose name, lines and
// ticks go straight to the store. Self-contained, so any page can place it:
// it asks the core's `lists` view itself and changes the plan only through
// the store's operations.
import { Pencil, Plus, X } from 'lucide-preact';
import { useId, useMemo, useRef, useState } from 'preact/hooks';
import { useApp } from '../../app/app-context';
import { usePageView } from '../../app/use-page-view';
import { ViewError } from '../../app/ViewError';
import { CheckButton } from '../../controls/CheckButton';
import { ConfirmButton } from '../../controls/ConfirmButton';
import type { ListCard as Card, ListLine } from '../../core/protocol';
import { linesToggled, linesWithout } from './list-lines';
import './lists.css';

export function ListsView() {
  const lists = usePageView('lists', {});
  if (!lists.ok) return <ViewError what="Your lists" error={lists.error} />;
  const view = lists.value;
  return (
    <div class="lists">
      {view.any ? (
        <>
          <NewListForm compact={false} />
          {view.lists.map((card) => (
            <ListCard key={card.listId} card={card} />
          ))}
        </>
      ) : (
        <section class="tile lists-first" aria-labelledby="lists-first-title">
          <h2 id="lists-first-title">{view.firstHeading}</h2>
          <p class="quiet">{view.firstText}</p>
          <NewListForm compact />
        </section>
      )}
    </div>
  );
}

function NewListForm({ compact }: { compact: boolean }) {
  const { core, store } = useApp();
  const [name, setName] = useState('');
  const [tried, setTried] = useState(false);
  const id = useId();
  const check = useMemo(() => core.call('listsCheck', { name }), [core, name]);
  const problem = tried && check.ok ? check.value.name : null;
  const input = useRef<HTMLInputElement>(null);

  const submit = (event: Event) => {
    event.preventDefault();
    setTried(true);
    if (!check.ok || check.value.name !== null) {
      input.current?.focus();
      return;
    }
    if (store.addList(name).ok) {
      setName('');
      setTried(false);
    }
  };

  return (
    <form class={`lists-new${compact ? ' lists-new--compact' : ''}`} onSubmit={submit} noValidate>
      <label for={`${id}-name`} class={compact ? 'lists-label' : 'visually-hidden'}>
        New list name
      </label>
      <div class="lists-new__row">
        <input
          ref={input}
          id={`${id}-name`}
          type="text"
          class="lists-input"
          maxLength={80}
          placeholder={compact ? 'Groceries' : 'Name a new list'}
          value={name}
          aria-invalid={problem ? 'true' : undefined}
          aria-describedby={problem ? `${id}-problem` : undefined}
          onInput={(event) => setName(event.currentTarget.value)}
        />
        <button type="submit" class="button button--primary">
          <Plus size={16} aria-hidden="true" /> Add list
        </button>
      </div>
      {problem && (
        <p id={`${id}-problem`} class="lists-error" role="alert">
          {problem}
        </p>
      )}
    </form>
  );
}

function ListCard({ card }: { card: Card }) {
  const { core, store } = useApp();
  const [line, setLine] = useState('');
  const nameBox = useRef<HTMLInputElement>(null);
  const id = useId();
  const check = useMemo(() => core.call('listsCheck', { line }), [core, line]);
  const lineReady = check.ok && check.value.lineReady;

  const lines = (): ListLine[] => store.getState().data.lists.find((list) => list.id === card.listId)?.lines ?? [];
  const writeLines = (next: ListLine[]) => store.updateList(card.listId, { lines: next });

  const addLine = (event: Event) => {
    event.preventDefault();
    if (!lineReady) return;
    if (store.addListLine(card.listId, line).ok) setLine('');
  };

  const remove = () => {
    if (store.removeList(card.listId).ok) store.toast('List removed');
  };

  return (
    <section class="tile lists-card" aria-label={card.name}>
      <div class="lists-card__head">
        <input
          ref={nameBox}
          type="text"
          class="lists-card__name"
          aria-label="List name"
          maxLength={80}
          value={card.name}
          onInput={(event) => store.updateList(card.listId, { name: event.currentTarget.value })}
          onBlur={() => store.finishListName(card.listId)}
        />
        <button
          type="button"
          class="icon-button"
          aria-label={card.rename}
          title="Rename"
          onClick={() => {
            nameBox.current?.focus();
            nameBox.current?.select();
          }}
        >
          <Pencil size={16} aria-hidden="true" />
        </button>
      </div>
      <p class="quiet lists-card__count">{card.count}</p>
      {card.lines.length > 0 && (
        <ul class="lists-lines">
          {card.lines.map((entry) => (
            <li key={entry.lineId} class={`lists-line${entry.done ? ' is-done' : ''}`}>
              <CheckButton
                label={entry.text}
                checked={entry.done}
                size={24}
                onChange={() => writeLines(linesToggled(lines(), entry.lineId))}
              />
              <span class="lists-line__text">{entry.text}</span>
              <button
                type="button"
                class="icon-button"
                aria-label={entry.remove}
                title="Remove"
                onClick={() => writeLines(linesWithout(lines(), entry.lineId))}
              >
                <X size={16} aria-hidden="true" />
              </button>
            </li>
          ))}
        </ul>
      )}
      <form class="lists-add" onSubmit={addLine}>
        <label for={`${id}-line`} class="visually-hidden">
          {card.addLine}
        </label>
        <input
          id={`${id}-line`}
          type="text"
          class="lists-input"
          maxLength={200}
          placeholder="Add a line"
          value={line}
          onInput={(event) => setLine(event.currentTarget.value)}
        />
        <button type="submit" class="button button--small" disabled={!lineReady}>
          Add line
        </button>
      </form>
      <div class="lists-card__foot">
        <ConfirmButton label="Remove list" confirmLabel="Tap again to remove" look="quiet" onConfirm={remove} />
      </div>
    </section>
  );
}
