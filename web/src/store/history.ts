// The page's history of plan changes, for undo and redo. Each step holds the
// core's patch of a change and its inverse, made here from the page's copy of
// the plan before the change: that copy is an immutable value that already
// holds every record the change replaced or removed, so the core keeps no
// copy of a heavy plan and no operation needs an inverse of its own. The
// records a step holds are the very objects of the plans before and after
// it, shared with them, not copies.
import type { Patch, Plan } from '../core/protocol';
import type { ListKeys, ListPatch } from './patch';

export type HistoryStep = {
  /** The store operation the change came from; the core words it. */
  operation: string;
  /** The id of the record it was about (the goal removed, the check-in made), when there was one. */
  subject?: string;
  /** The core's patch of the change: applied again to redo it. */
  patch: Patch;
  /** What takes the plan after the change back to the plan before it. */
  inverse: Patch;
  /** About how much the step holds on to: records, ids and fields. */
  weight: number;
  /**
   * The text field a typed change was made in, and when (answers are saved
   * with every keystroke): steps of one field in a row, each within
   * `typingPauseMs` of the one before, are one step, so a sentence typed is
   * undone at once and does not push older steps out.
   */
  typing?: { field: string; at: number };
};

/** A pause in typing longer than this begins a new step. */
export const typingPauseMs = 2_000;

export type History = { undo: readonly HistoryStep[]; redo: readonly HistoryStep[] };

/**
 * How much the history holds: the last hundred steps, and no more than this
 * weight (records, ids and fields held), so that a few removals of goals with
 * years of check-ins cannot keep megabytes alive.
 */
export const historyLimits = { steps: 100, weight: 200_000 };

export const emptyHistory: History = { undo: [], redo: [] };

/** A change made: a step to undo, and nothing left to redo. */
export function recorded(history: History, step: HistoryStep, limits = historyLimits): History {
  const last = history.undo.at(-1);
  if (
    step.typing &&
    last?.typing?.field === step.typing.field &&
    step.typing.at - last.typing.at <= typingPauseMs &&
    history.redo.length === 0
  ) {
    // The same fields again: the first step's inverse still takes them back to before the run.
    const merged = { ...step, inverse: last.inverse, weight: weightOf(step.patch) + weightOf(last.inverse) };
    return { undo: [...history.undo.slice(0, -1), merged], redo: [] };
  }
  const undo = [...history.undo, step];
  let weight = undo.reduce((sum, held) => sum + held.weight, 0);
  let first = 0;
  while (undo.length - first > limits.steps || (weight > limits.weight && undo.length - first > 1)) {
    weight -= undo[first]!.weight;
    first += 1;
  }
  return { undo: undo.slice(first), redo: [] };
}

/** A step undone: it waits to be redone. */
export function undone(history: History): History {
  const step = history.undo.at(-1);
  if (!step) return history;
  return { undo: history.undo.slice(0, -1), redo: [...history.redo, step] };
}

/** A step redone: it can be undone again. */
export function redone(history: History): History {
  const step = history.redo.at(-1);
  if (!step) return history;
  return { undo: [...history.undo, step], redo: history.redo.slice(0, -1) };
}

function keyOf(item: unknown): unknown {
  return typeof item === 'object' && item !== null ? (item as { id?: unknown }).id : item;
}

/**
 * The patch that takes the plan `patch` made of `before` back to `before`:
 * fields set or removed get their old values back (or go again), records
 * added go, records changed or removed come back as they were, removed ones
 * to the place they stood (or in the old order, when the change reordered
 * the list). The stamp is left to the core, which stamps the undo anew.
 * `keys` are the store's kept ids of long lists, so a record added to years
 * of check-ins is known to be new without reading them all.
 */
export function inverseOf(before: Plan, patch: Patch, keys?: ListKeys): Patch {
  const was = before as Record<string, unknown>;
  const set: Record<string, unknown> = {};
  const unset: string[] = [];
  const restore = (field: string) => {
    if (field === 'updatedAt') return;
    if (field in was) set[field] = was[field];
    else unset.push(field);
  };
  for (const field of Object.keys(patch.set ?? {})) restore(field);
  for (const field of patch.unset ?? []) restore(field);

  const lists: Record<string, ListPatch> = {};
  for (const [name, change] of Object.entries(patch.lists ?? {}) as [string, ListPatch][]) {
    const list = Array.isArray(was[name]) ? (was[name] as readonly unknown[]) : [];
    lists[name] = inverseOfList(list, change, keys);
  }
  const inverse: Patch = {};
  if (Object.keys(set).length) inverse.set = set as Patch['set'];
  if (unset.length) inverse.unset = unset;
  if (Object.keys(lists).length) inverse.lists = lists as Patch['lists'];
  return inverse;
}

function inverseOfList(list: readonly unknown[], change: ListPatch, keys?: ListKeys): ListPatch {
  const putKeys = (change.put ?? []).map(keyOf);
  const removedKeys = change.removed ?? [];
  // Which of the touched ids the list held, and where (the first of each).
  const wanted = new Set<unknown>(removedKeys);
  const held = keys?.get(list);
  for (const key of putKeys) if (!held || held.has(key)) wanted.add(key);
  const firstAt = new Map<unknown, number>();
  if (wanted.size) {
    for (let i = 0; i < list.length && firstAt.size < wanted.size; i += 1) {
      const key = keyOf(list[i]);
      if (wanted.has(key) && !firstAt.has(key)) firstAt.set(key, i);
    }
  }
  const removed: string[] = [];
  const back: number[] = [];
  for (const key of putKeys) {
    const at = firstAt.get(key);
    if (at === undefined) removed.push(key as string);
    else back.push(at);
  }
  const at: Record<string, number> = {};
  for (const key of removedKeys) {
    const index = firstAt.get(key);
    if (index === undefined) continue;
    back.push(index);
    if (!change.order) at[key] = index;
  }
  back.sort((a, b) => a - b);
  const inverse: ListPatch = {};
  if (removed.length) inverse.removed = removed;
  if (back.length) inverse.put = back.map((index) => list[index]);
  if (Object.keys(at).length) inverse.at = at;
  if (change.order) inverse.order = list.map((item) => keyOf(item) as string);
  return inverse;
}

/** True when the patch changes nothing but the stamp: a change of that kind is no step to undo. */
export function changesNothing(patch: Patch): boolean {
  const lists = Object.values(patch.lists ?? {}) as ListPatch[];
  return (
    Object.keys(patch.set ?? {}).every((field) => field === 'updatedAt') &&
    !patch.unset?.length &&
    lists.every((change) => !change.put?.length && !change.removed?.length && !change.order)
  );
}

/** About how much a patch holds on to: each record, id and field counts one, a whole list its length. */
export function weightOf(patch: Patch): number {
  let weight = 0;
  for (const value of Object.values(patch.set ?? {})) weight += Array.isArray(value) ? value.length + 1 : 1;
  weight += patch.unset?.length ?? 0;
  for (const change of Object.values(patch.lists ?? {}) as ListPatch[]) {
    weight += (change.put?.length ?? 0) + (change.removed?.length ?? 0) + (change.order?.length ?? 0);
    weight += Object.keys(change.at ?? {}).length;
  }
  return weight;
}
