// One journal entry: its mood, its text with its line breaks, the goal it is
// about and its link; Edit turns the row into the entry editor.
import { ExternalLink, Pencil, Target } from 'lucide-preact';
import { Face } from '../../app/Face';
import { ConfirmButton } from '../../controls/ConfirmButton';
import type { NotesEntry } from '../../core/protocol';

type Props = {
  entry: NotesEntry;
  compact: boolean;
  onEdit: () => void;
  onRemove: () => void;
  onOpenGoal: (goalId: string) => void;
};

export function EntryRow({ entry, compact, onEdit, onRemove, onOpenGoal }: Props) {
  return (
    <li class="journal-entry" data-entry-id={entry.entryId}>
      {entry.mood !== null && (
        <div class="journal-entry__mood">
          <Face face={entry.moodFace} size={compact ? 26 : 34} title={`Mood: ${entry.moodWord}`} />
          <span class="journal-entry__mood-word" aria-hidden="true">
            {entry.moodWord}
          </span>
        </div>
      )}
      <div class="journal-entry__body">
        <p class="journal-entry__text">{entry.text}</p>
        {(entry.goal || entry.link || entry.plainLink) && (
          <div class="journal-entry__foot">
            {entry.goal && (
              <button type="button" class="chip journal-entry__goal" onClick={() => onOpenGoal(entry.goal!.id)}>
                <Target size={14} aria-hidden="true" />
                {entry.goal.name}
              </button>
            )}
            {entry.link && (
              <a class="journal-entry__link" href={entry.link.href} target="_blank" rel="noopener noreferrer">
                <ExternalLink size={14} aria-hidden="true" />
                {entry.link.label}
              </a>
            )}
            {entry.plainLink && <span class="journal-entry__plain-link">{entry.plainLink}</span>}
          </div>
        )}
        <div class="journal-entry__actions">
          <button type="button" class="button button--quiet button--small" onClick={onEdit}>
            <Pencil size={14} aria-hidden="true" />
            Edit
          </button>
          <ConfirmButton label="Remove" confirmLabel="Tap again to remove" look="quiet" onConfirm={onRemove} />
        </div>
      </div>
    </li>
  );
}
