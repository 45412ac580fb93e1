// The changes a running flow makes to what it holds: a touch of the borrow
// step, and the rank step's order and edits (the picks' own rules are the
// borrow step's, ../borrow/touch-pick.ts).
import type { GoalPick, PickChanges, PickEdit } from '../../core/protocol';
import type { FlowEntry } from '../../store/flow-memory';
import { editPick, touchPick } from '../borrow/touch-pick';

export function touched(entry: FlowEntry, key: string, changes: PickChanges, create: GoalPick | null): FlowEntry {
  return { ...entry, picks: touchPick({ ...entry.picks }, key, changes, create) };
}

export function edited(entry: FlowEntry, key: string, edit: PickEdit): FlowEntry {
  return { ...entry, picks: editPick({ ...entry.picks }, key, edit) };
}

/** The person's order: from now on it comes before the ratings. */
export function withOrder(entry: FlowEntry, keys: readonly string[]): FlowEntry {
  return { ...entry, order: [...keys], orderTouched: true };
}

/** A person opened in the borrow step, remembered among those opened. */
export function withOpen(entry: FlowEntry, id: string): FlowEntry {
  return { ...entry, openId: id, opened: entry.opened.includes(id) ? entry.opened : [...entry.opened, id] };
}
