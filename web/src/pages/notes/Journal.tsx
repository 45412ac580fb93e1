// The journal: the privacy notice, the composer, the support card once a
// worrying entry was saved, and the entries by day. Words and order come
// from the core's `notes` view; entries change only through the store.
import { EyeOff } from 'lucide-preact';
import { useState } from 'preact/hooks';
import { useApp } from '../../app/app-context';
import { SupportCard } from '../../controls/SupportCard';
import type { JournalEntryCheck, NotesEntry, NotesView } from '../../core/protocol';
import { EntryEditor } from './EntryEditor';
import { EntryRow } from './EntryRow';
import { draftOf, emptyDraft, savedFields, type EntryDraft } from './entry-draft';

type Props = {
  view: NotesView;
  compact: boolean;
  /** Whether the support card has been raised while the page is shown. */
  supportShown: boolean;
  onWorrying: () => void;
};

/** The core's check of a draft; null when the check itself cannot be asked. */
function useEntryCheck() {
  const { core } = useApp();
  return (draft: EntryDraft): JournalEntryCheck | null => {
    const answer = core.call('journalEntryCheck', { text: draft.text, link: draft.link });
    return answer.ok ? answer.value : null;
  };
}

function hasProblem(check: JournalEntryCheck | null): boolean {
  return check === null || check.text !== null || check.link !== null;
}

export function Journal({ view, compact, supportShown, onWorrying }: Props) {
  const { store } = useApp();
  const check = useEntryCheck();
  const [draft, setDraft] = useState<EntryDraft>(emptyDraft);
  const [tried, setTried] = useState(false);
  const [editing, setEditing] = useState<string | null>(null);

  const save = () => {
    const found = check(draft);
    setTried(true);
    if (hasProblem(found)) return;
    const added = store.addJournal(savedFields(draft));
    if (!added.ok) {
      store.toast(added.error);
      return;
    }
    if (found?.worrying) onWorrying();
    setDraft(emptyDraft);
    setTried(false);
    store.toast('Entry saved', 'good');
  };

  return (
    <div class={`journal${compact ? ' journal--compact' : ''}`}>
      <p class="journal__notice">
        <EyeOff size={18} aria-hidden="true" class="journal__notice-icon" />
        <span>
          <strong>For your eyes only.</strong> Your journal is never scored and never charted, and Ovrin never reads
          it.{' '}
        </span>
      </p>
      <div class="tile journal__composer">
        <EntryEditor
          draft={draft}
          onChange={setDraft}
          problems={tried ? check(draft) : null}
          textLabel="New journal entry"
          rows={compact ? 3 : 4}
          compact={compact}
          goalGroups={view.goalGroups}
        />
        <div class="journal__composer-foot">
          <span class="quiet">{view.todayLine}</span>
          <button type="button" class="button button--primary button--small" onClick={save}>
            Save entry
          </button>
        </div>
      </div>
      {supportShown && <SupportCard />}
      {view.days.length === 0 ? (
        <div class="journal__empty">
          <h2>Write your first entry</h2>
          <p class="quiet">A line or two is plenty. What went well today, or what is weighing on you? Use the box above.</p>
        </div>
      ) : (
        view.days.map((day) => (
          <section key={day.date} class="journal-day" aria-label={day.heading}>
            <h2 class="journal-day__heading">
              {day.heading} <span class="journal-day__beside">{day.beside}</span>
            </h2>
            <ul class="tile journal-day__entries">
              {day.entries.map((entry) =>
                editing === entry.entryId ? (
                  <EditedEntry
                    key={entry.entryId}
                    entry={entry}
                    view={view}
                    compact={compact}
                    check={check}
                    onDone={(worrying) => {
                      setEditing(null);
                      if (worrying) onWorrying();
                    }}
                  />
                ) : (
                  <EntryRow
                    key={entry.entryId}
                    entry={entry}
                    compact={compact}
                    onEdit={() => setEditing(entry.entryId)}
                    onRemove={() => {
                      if (editing === entry.entryId) setEditing(null);
                      const removed = store.removeJournal(entry.entryId);
                      store.toast(removed.ok ? 'Entry removed' : removed.error);
                    }}
                    onOpenGoal={(goalId) => store.navigate('goal', goalId)}
                  />
                ),
              )}
            </ul>
          </section>
        ))
      )}
    </div>
  );
}

type EditedProps = {
  entry: NotesEntry;
  view: NotesView;
  compact: boolean;
  check: (draft: EntryDraft) => JournalEntryCheck | null;
  onDone: (worrying: boolean) => void;
};

function EditedEntry({ entry, view, compact, check, onDone }: EditedProps) {
  const { store } = useApp();
  const [draft, setDraft] = useState<EntryDraft>(() => draftOf(entry));
  const [tried, setTried] = useState(false);
  const save = () => {
    const found = check(draft);
    setTried(true);
    if (hasProblem(found)) return;
    const fields = savedFields(draft);
    // Null clears what the entry had.
    const updated = store.updateJournal(entry.entryId, {
      text: fields.text,
      mood: fields.mood ?? null,
      goalId: fields.goalId ?? null,
      link: fields.link ?? null,
    });
    if (!updated.ok) {
      store.toast(updated.error);
      return;
    }
    store.toast('Entry saved');
    onDone(found?.worrying ?? false);
  };
  return (
    <li class="journal-entry journal-entry--editing">
      <div class="journal-entry__body">
        <EntryEditor
          draft={draft}
          onChange={setDraft}
          problems={tried ? check(draft) : null}
          textLabel="Journal entry"
          rows={4}
          compact={compact}
          goalGroups={view.goalGroups}
          inactiveGoal={entry.goal && !entry.goal.active ? entry.goal : null}
        />
        <div class="journal-entry__actions">
          <button type="button" class="button button--quiet button--small" onClick={() => onDone(false)}>
            Cancel
          </button>
          <button type="button" class="button button--primary button--small" onClick={save}>
            Save entry
          </button>
        </div>
      </div>
    </li>
  );
}
