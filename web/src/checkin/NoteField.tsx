// A short note that goes with the next check-in saved in any row.
import { NotebookPen } from 'lucide-preact';

type Note = { open: boolean; text: string };

export function NoteField({ note, onChange }: { note: Note; onChange: (note: Note) => void }) {
  if (!note.open) {
    return (
      <button type="button" class="checkin-quiet" onClick={() => onChange({ open: true, text: note.text })}>
        <NotebookPen size={16} aria-hidden="true" /> Add a note
      </button>
    );
  }
  return (
    <input
      class="checkin-note"
      type="text"
      maxLength={140}
      autoFocus
      placeholder="A short note, saved with your next check-in"
      aria-label="Note for the next check-in"
      value={note.text}
      onInput={(event) => onChange({ open: true, text: (event.target as HTMLInputElement).value })}
    />
  );
}
