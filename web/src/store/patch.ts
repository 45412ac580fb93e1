// Applying the core's answer to a plan operation to the page's copy of the
// plan. Whatever the patch does not touch keeps its identity, so pages (and
// memoised score indexes) can tell by identity what changed.
import type { Patch, Plan } from '../core/protocol';

export type { Patch };

export type ListPatch = { removed?: string[]; put?: unknown[]; order?: string[]; at?: Record<string, number> };

/**
 * The ids each long list holds, kept by the store between patches, so that a
 * record added to years of check-ins is known to be new without reading every
 * record again. A list's set may also hold ids of records added to a later
 * list (the set is shared and grows): a record then found "held" only takes
 * the general way, which is right in any case.
 */
export type ListKeys = WeakMap<readonly unknown[], Set<unknown>>;

/** Below this many records a list is read each time; keeping its ids is not worth it. */
const keptFrom = 500;

/** Lists whose new records read newest first. */
const frontLists: ReadonlySet<string> = new Set(['journal', 'motivation', 'proposals']);

export function applyPatch(plan: Plan, patch: Patch, keys?: ListKeys): Plan {
  let next: Record<string, unknown> | null = null;
  const edit = () => (next ??= { ...plan });

  for (const [field, value] of Object.entries(patch.set ?? {})) {
    if (plan[field] !== value) edit()[field] = value;
  }
  for (const field of patch.unset ?? []) {
    if (field in (next ?? plan)) delete edit()[field];
  }
  for (const [name, change] of Object.entries(patch.lists ?? {}) as [string, ListPatch][]) {
    const current = (next ?? plan)[name];
    const before = Array.isArray(current) ? current : [];
    const after = patchList(before, change, frontLists.has(name), keys);
    if (after !== current) edit()[name] = after;
  }
  return (next as Plan | null) ?? plan;
}

/** Records are matched by `id`; plain values (a week key) by themselves. */
function keyOf(item: unknown): unknown {
  return typeof item === 'object' && item !== null ? (item as { id?: unknown }).id : item;
}

export function patchList(
  list: readonly unknown[],
  change: ListPatch,
  newAtFront: boolean,
  keys?: ListKeys,
): readonly unknown[] {
  if (!change.order && !change.removed?.length && !change.at && change.put?.length) {
    const added = addedOnly(list, change.put, newAtFront, keys);
    if (added) return added;
  }
  const removed = new Set<unknown>(change.removed ?? []);
  const put = new Map<unknown, unknown>();
  for (const record of change.put ?? []) put.set(keyOf(record), record);

  const kept: unknown[] = [];
  for (const item of list) {
    const key = keyOf(item);
    if (removed.has(key)) continue;
    if (put.has(key)) {
      kept.push(put.get(key));
      put.delete(key);
    } else {
      kept.push(item);
    }
  }
  // What is left in `put` is new, in the order the core gave it; a record
  // with a place goes there once the rest stands.
  const added: unknown[] = [];
  const placed: [number, unknown][] = [];
  for (const [key, record] of put) {
    const at = typeof key === 'string' ? change.at?.[key] : undefined;
    if (typeof at === 'number') placed.push([at, record]);
    else added.push(record);
  }
  let result = newAtFront ? [...added, ...kept] : [...kept, ...added];
  if (change.order) result = inOrder(result, change.order);
  if (placed.length) result = placeAt(result, placed);
  return sameItems(list, result) ? list : result;
}

/**
 * The common case, a new record or two (a check-in into years of them): when
 * none of them is in the list yet, the list is copied once instead of being
 * rebuilt record by record. Null when the general way is needed.
 */
function addedOnly(
  list: readonly unknown[],
  put: readonly unknown[],
  newAtFront: boolean,
  kept?: ListKeys,
): unknown[] | null {
  const keys = new Set(put.map(keyOf));
  // A key given twice: the general way keeps the last record in the first place.
  if (keys.size !== put.length) return null;
  const held = kept && list.length >= keptFrom ? (kept.get(list) ?? new Set(list.map(keyOf))) : null;
  if (held) {
    for (const key of keys) if (held.has(key)) return null;
  } else {
    for (let i = 0; i < list.length; i += 1) if (keys.has(keyOf(list[i]))) return null;
  }
  const next = newAtFront ? [...put, ...list] : list.concat(put);
  if (held && kept) {
    for (const key of keys) held.add(key);
    kept.set(list, held);
    kept.set(next, held);
  }
  return next;
}

/**
 * Puts the records in the given id order. A record the order leaves out is
 * kept after the others rather than lost.
 */
function inOrder(records: unknown[], order: readonly string[]): unknown[] {
  const byKey = new Map<unknown, unknown>();
  for (const record of records) byKey.set(keyOf(record), record);
  const placed: unknown[] = [];
  for (const key of order) {
    if (!byKey.has(key)) continue;
    placed.push(byKey.get(key));
    byKey.delete(key);
  }
  return [...placed, ...byKey.values()];
}

/** Puts each record at its index of the finished list, in ascending order of index. */
function placeAt(records: unknown[], placed: [number, unknown][]): unknown[] {
  placed.sort((a, b) => a[0] - b[0]);
  const merged: unknown[] = [];
  let next = 0;
  for (const record of records) {
    while (next < placed.length && placed[next]![0] <= merged.length) merged.push(placed[next++]![1]);
    merged.push(record);
  }
  while (next < placed.length) merged.push(placed[next++]![1]);
  return merged;
}

function sameItems(a: readonly unknown[], b: readonly unknown[]): boolean {
  return a.length === b.length && a.every((item, i) => item === b[i]);
}

/** Reads a patch from the core's answer; a sentence when it is not one. */
export function readPatch(value: unknown): Patch | string {
  if (typeof value !== 'object' || value === null || Array.isArray(value)) return 'The change is not a record.';
  const { set, unset, lists } = value as Record<string, unknown>;
  if (set !== undefined && !isRecord(set)) return 'The fields to set are not a record.';
  if (unset !== undefined && !isTextList(unset)) return 'The fields to remove are not a list of names.';
  if (lists !== undefined) {
    if (!isRecord(lists)) return 'The list changes are not a record.';
    for (const [name, change] of Object.entries(lists)) {
      if (!isRecord(change)) return `The change to ${name} is not a record.`;
      const { removed, put, order } = change;
      if (removed !== undefined && !Array.isArray(removed)) return `The records removed from ${name} are not a list.`;
      if (put !== undefined && !Array.isArray(put)) return `The records put into ${name} are not a list.`;
      if (order !== undefined && !Array.isArray(order)) return `The order of ${name} is not a list.`;
      const { at } = change;
      if (at !== undefined && !(isRecord(at) && Object.values(at).every((index) => Number.isInteger(index) && (index as number) >= 0)))
        return `The places in ${name} are not a record of indexes.`;
    }
  }
  return value as Patch;
}

function isRecord(value: unknown): value is Record<string, unknown> {
  return typeof value === 'object' && value !== null && !Array.isArray(value);
}

function isTextList(value: unknown): value is string[] {
  return Array.isArray(value) && value.every((item) => typeof item === 'string');
}
