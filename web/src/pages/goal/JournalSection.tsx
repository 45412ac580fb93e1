// The goal's journal: a box to write an entry about it, and its entries,
// newest first. Journal entries are private and never scored.
import { useId, useState } from 'preact/hooks';
import { Face } from '../../app/Face';
import type { GoalFoundView } from '../../core/protocol';
import { PlanLink } from '../../text/PlanLink';
import type { GoalActions } from './GoalPage';

type Props = { goal: GoalFoundView; actions: GoalActions };

export function JournalSection({ goal, actions }: Props) {
  const [text, setText] = useState('');
  const fieldId = useId();
  const save = () => {
    if (text.trim() === '') return;
    if (actions.addJournal(goal, text)) setText('');
  };
  return (
    <section class="goal-card" aria-labelledby="goal-journal-title">
      <header class="goal-card__head">
        <h2 id="goal-journal-title" class="goal-card__title">
          Journal
        </h2>
        <button type="button" class="quiet-button" onClick={() => actions.openRoute('notes')}>
          Open Me Notes
        </button>
      </header>
      <div class="goal-field">
        <label for={fieldId}>Write a journal entry about this goal</label>
        <textarea
          id={fieldId}
          rows={2}
          placeholder="What helped? What got in the way?"
          value={text}
          onInput={(event) => setText(event.currentTarget.value)}
        />
        <p class="goal-small goal-quiet">Private. Journal entries are never scored.</p>
        <button type="button" class="button button--small button--primary" disabled={text.trim() === ''} onClick={save}>
          Save entry
        </button>
      </div>
      {goal.journal.length > 0 && (
        <ul class="goal-rows">
          {goal.journal.map((entry) => (
            <li key={entry.entryId} class="goal-entry">
              {entry.mood !== null && (
                <Face face={entry.moodFace} size={28} title={entry.moodTitle ?? ''} />
              )}
              <div class="goal-entry__text">
                <span class="goal-small goal-quiet">
                  {entry.felt && `${entry.felt} · `}
                  {entry.day}
                </span>
                <p>{entry.text}</p>
                {entry.link && (
                  <PlanLink link={entry.link} class="goal-small">
                    {entry.host ?? entry.link}
                  </PlanLink>
                )}
              </div>
            </li>
          ))}
        </ul>
      )}
    </section>
  );
}
