// How the flow that holds the picks applies a touch from the borrow step.
import type { GoalPick, GoalPicks, PickChanges, PickEdit } from '../../core/protocol';

/**
 * The picks after a touch: `create` is put in place when the flow holds no
 * pick under `key`, or holds an own pick whose line differs from the new
 * one's (its line was edited since); then `changes` apply.
 */
export function touchPick(picks: GoalPicks, key: string, changes: PickChanges, create: GoalPick | null): GoalPicks {
  const held = picks[key];
  const replaced = create && (!held || (held.source === 'own' && held.line !== create.line));
  const base = replaced ? create : held;
  if (!base) return picks;
  return { ...picks, [key]: { ...base, ...changes } };
}

/** The picks with one pick's why or first target changed, from the ranking list. */
export function editPick(picks: GoalPicks, key: string, edit: PickEdit): GoalPicks {
  const held = picks[key];
  if (!held) return picks;
  if ('why' in edit) return { ...picks, [key]: { ...held, draft: { ...held.draft, why: edit.why } } };
  const [first, ...rest] = held.draft.measures;
  if (!first) return picks;
  return { ...picks, [key]: { ...held, draft: { ...held.draft, measures: [{ ...first, target: edit.target }, ...rest] } } };
}
