// The changes a running flow makes to what it holds: touching a pick (the
// borrow step), the person's order and a kept goal's why or target (the
// rank step). Plain functions, so the flow's component only keeps the value.
import type { GoalPick } from '../../core/protocol';
import type { FlowEntry } from '../../store/flow-memory';

/**
 * Changes one pick. A pick not held yet is made from `create` (with the next
 * `seq`); so is an own pick whose line was edited since, which then counts
 * as a new one. Without either, nothing changes.
 */
export function touchPick(entry: FlowEntry, key: string, changes: Partial<GoalPick>, create?: GoalPick): FlowEntry {
  const held = entry.picks[key];
  const stale = held?.source === 'own' && create !== undefined && held.line !== create.line;
  let pick = held;
  if (!held || stale) {
    if (!create) return entry;
    pick = { ...create, kept: false, seq: Object.keys(entry.picks).length };
  }
  return { ...entry, picks: { ...entry.picks, [key]: { ...pick!, ...changes } } };
}

export function withOrder(entry: FlowEntry, keys: readonly string[]): FlowEntry {
  return { ...entry, order: [...keys], orderTouched: true };
}

/** A kept goal's why, or its first way to know's target. */
export function editPick(entry: FlowEntry, key: string, changes: { why?: string; target?: number }): FlowEntry {
  const pick = entry.picks[key];
  if (!pick) return entry;
  const draft = { ...pick.draft };
  if (changes.why !== undefined) draft.why = changes.why;
  if (changes.target !== undefined && draft.measures[0])
    draft.measures = [{ ...draft.measures[0], target: changes.target }, ...draft.measures.slice(1)];
  return { ...entry, picks: { ...entry.picks, [key]: { ...pick, draft } } };
}
