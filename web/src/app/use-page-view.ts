// The one way a page (or a dialog, or the frame) asks the core for its view:
//
//   const home = usePageView('home', { ticked });
//   if (!home.ok) return <ViewError what="Home" error={home.error} />;
//
// The core is asked again only when the plan or the arguments change (the
// arguments are compared by what they say, not by identity). Every part of
// the new answer that reads the same as before (a section, an item of a
// list, a reading) keeps the earlier object, so memoised sections and rows
// redraw only where something changed. With
// `followPlan: false` the view is asked once per set of arguments (the
// check-in dialog's list stays as it was when the dialog opened); with
// `ask: false` it is not asked at all (someone else already has it).
import { useMemo, useRef } from 'preact/hooks';
import type { ArgsOf, CommandName, Result, ValueOf } from '../core/protocol';
import { useApp, useStoreSelect } from './app-context';

type Kept = { view: unknown };

export function usePageView<C extends CommandName>(
  command: C,
  args: ArgsOf<C>,
  options: { followPlan?: boolean; ask?: boolean } = {},
): Result<ValueOf<C>> {
  const { core } = useApp();
  const followPlan = options.followPlan ?? true;
  const ask = options.ask ?? true;
  // A view that does not follow the plan does not draw again when it changes.
  const plan = useStoreSelect((state) => (ask && followPlan ? state.data : null));
  const argsText = JSON.stringify(args);
  const earlier = useRef<Kept | null>(null);
  return useMemo(() => {
    if (!ask) return notAsked;
    const answer = core.call(command, args);
    if (!answer.ok) return answer;
    const kept = keepUnchanged(answer.value, earlier.current);
    earlier.current = kept;
    return { ok: true, value: kept.view as ValueOf<C> };
    // The core holds the store's plan: a new plan value means a new view.
  }, [core, command, argsText, plan, ask]);
}

const notAsked = { ok: false, error: 'The view was not asked for.' } as const;

/** The new view, with every part that reads as before (a section, a list's item, a reading) taken from the earlier one. */
export function keepUnchanged(next: unknown, earlier: Kept | null): Kept {
  return { view: earlier ? shared(next, earlier.view) : next };
}

/**
 * `next`, with each of its parts that reads the same as the matching part of
 * `before` replaced by that part, so a memoised component handed it draws
 * nothing again; `before` itself when the whole reads the same. One walk over
 * both, no text made.
 */
function shared(next: unknown, before: unknown): unknown {
  if (next === before || typeof next !== 'object' || next === null || typeof before !== 'object' || before === null) {
    return next;
  }
  if (Array.isArray(next)) {
    if (!Array.isArray(before)) return next;
    // An item added or taken away shifts the ones after it: those are matched
    // with the earlier item the shift moved them from.
    const shift = before.length - next.length;
    let same = shift === 0;
    let byName: Map<unknown, unknown> | null = null;
    const items = next.map((item, i) => {
      let kept = shared(item, before[i]);
      if (kept !== before[i] && shift !== 0 && i + shift >= 0 && i + shift < before.length) {
        kept = shared(item, before[i + shift]);
      }
      // A row that changed places (a reordered ranking) is matched with the
      // earlier row of the same name, so what it shows unchanged is kept.
      const name = nameOf(item);
      if (kept !== before[i] && name !== undefined && nameOf(before[i]) !== name) {
        byName ??= new Map(before.map((earlier) => [nameOf(earlier), earlier]));
        if (byName.has(name)) kept = shared(item, byName.get(name));
      }
      if (kept !== before[i]) same = false;
      return kept;
    });
    return same ? before : items;
  }
  if (Array.isArray(before)) return next;
  const earlier = before as Record<string, unknown>;
  const fields = Object.keys(next);
  let same = fields.length === Object.keys(earlier).length;
  const view: Record<string, unknown> = {};
  for (const field of fields) {
    const kept = field in earlier ? shared((next as Record<string, unknown>)[field], earlier[field]) : (next as Record<string, unknown>)[field];
    if (kept !== earlier[field] || !(field in earlier)) same = false;
    view[field] = kept;
  }
  return same ? earlier : view;
}

/** What names a list's row across answers: its `id`, `goalId` or `key`, when it has one. */
function nameOf(item: unknown): unknown {
  if (typeof item !== 'object' || item === null) return undefined;
  const row = item as Record<string, unknown>;
  return row.id ?? row.goalId ?? row.key;
}
