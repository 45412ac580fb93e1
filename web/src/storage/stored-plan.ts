// Reading the plan that storage or the page itself holds.
import { planKey, setAsideKey } from './keys';
import type { KeyStorage } from './local-store';
import { parseJson, readPlan, type CoreCall, type KnownPlan } from './plan-core';

export type StoredPlan =
  | { found: 'none' }
  | ({ found: 'plan' } & KnownPlan)
  /** The text was there but is no plan this version can open; it was moved aside. */
  | { found: 'unreadable'; text: string; movedAside: boolean };

/**
 * Reads the stored plan. Text that is not a plan is copied to the set-aside
 * key and only then removed: when the copy fails, the text stays where it was
 * rather than being lost.
 */
export function loadStoredPlan(core: CoreCall, storage: KeyStorage, key = planKey): StoredPlan {
  const text = storage.read(key);
  if (text === null) return { found: 'none' };
  const parsed = parseJson(text);
  const plan = parsed ? readPlan(core, parsed.value) : null;
  if (plan?.ok) return { found: 'plan', ...plan.value };
  return { found: 'unreadable', text, movedAside: moveAside(storage, text, key) };
}

/** Copies text that is no plan to the set-aside key, and only then removes it; says whether it moved. */
export function moveAside(storage: KeyStorage, text: string, key = planKey): boolean {
  const copied = storage.write(setAsideKey, text);
  if (copied.ok) storage.remove(key);
  return copied.ok;
}

/** The plan a saved copy of the page carries in its seed element; none as served. */
export function readEmbeddedPlan(core: CoreCall, doc: Document = document): KnownPlan | null {
  const text = doc.getElementById('lumaro-seed')?.textContent ?? '';
  if (text.trim() === '') return null;
  const parsed = parseJson(text);
  if (!parsed || parsed.value === null) return null;
  const plan = readPlan(core, parsed.value);
  return plan.ok ? plan.value : null;
}
