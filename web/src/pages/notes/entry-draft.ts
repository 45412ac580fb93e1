// An entry as typed in the composer or while editing: memory only, until saved.
import type { NotesEntry } from '../../core/protocol';

export type EntryDraft = { text: string; mood: number | null; goalId: string; link: string };

export const emptyDraft: EntryDraft = { text: '', mood: null, goalId: '', link: '' };

export function draftOf(entry: NotesEntry): EntryDraft {
  return { text: entry.text, mood: entry.mood, goalId: entry.draftGoalId, link: entry.draftLink };
}

/** What the store is given: trimmed texts, none for what is empty. */
export function savedFields(draft: EntryDraft) {
  const link = draft.link.trim();
  return {
    text: draft.text.trim(),
    mood: draft.mood ?? undefined,
    goalId: draft.goalId === '' ? undefined : draft.goalId,
    link: link === '' ? undefined : link,
  };
}
