// The one way a page (or a dialog, or the frame) asks the core for its view:
//
//   const home = usePageView('home', { ticked });
//   if (!home.ok) return <ViewError what="Home" error={home.error} />;
//
// The core is asked again only when the plan or the arguments change (the
// arguments are compared by what they say, not by identity). Each top-level
// section of the new answer that reads the same as before keeps the earlier
// object, so memoised sections redraw only where something changed. With
// `followPlan: false` the view is asked once per set of arguments (the
// check-in dialog's list stays as it was when the dialog opened); with
// `ask: false` it is not asked at all (someone else already has it).
import { useMemo, useRef } from 'preact/hooks';
import type { ArgsOf, CommandName, Result, ValueOf } from '../core/protocol';
import { useApp, useStoreSelect } from './app-context';

type Kept = { view: unknown; texts: Map<string, string> };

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

/** The new view, with every top-level section that reads as before taken from the earlier one. */
export function keepUnchanged(next: unknown, earlier: Kept | null): Kept {
  const texts = new Map<string, string>();
  if (typeof next !== 'object' || next === null || Array.isArray(next)) return { view: next, texts };
  const view: Record<string, unknown> = { ...next };
  const before = earlier?.view as Record<string, unknown> | undefined;
  for (const [key, value] of Object.entries(next)) {
    const text = JSON.stringify(value);
    texts.set(key, text);
    if (before && earlier?.texts.get(key) === text) view[key] = before[key];
  }
  // Nothing changed: the earlier answer itself, so whoever holds it draws nothing again.
  if (before && texts.size === earlier?.texts.size && [...texts.keys()].every((key) => view[key] === before[key])) {
    return { view: before, texts };
  }
  return { view, texts };
}
