// Home's one question to the core, asked again only when the plan changes or
// a Me Do is ticked on this visit. Each section of the new answer that reads
// the same as before keeps the earlier object, so the sections (memoised)
// redraw only where something changed.
import { useMemo, useRef } from 'preact/hooks';
import type { HomeView, Plan, Result } from '../../core/protocol';
import type { CoreAccess } from '../../app/start';

export function useHomeView(core: CoreAccess, plan: Plan, ticked: readonly string[]): Result<HomeView> {
  const previous = useRef<{ view: HomeView; texts: Map<string, string> } | null>(null);
  return useMemo(() => {
    const answer = core.call('home', { ticked: [...ticked] });
    if (!answer.ok) return answer;
    const kept = keepUnchanged(answer.value, previous.current);
    previous.current = kept;
    return { ok: true, value: kept.view };
  }, [core, plan, ticked]);
}

/** The new view, with every top-level section that did not change taken from the earlier one. */
export function keepUnchanged(
  next: HomeView,
  earlier: { view: HomeView; texts: Map<string, string> } | null,
): { view: HomeView; texts: Map<string, string> } {
  const texts = new Map<string, string>();
  const view = { ...next } as Record<string, unknown>;
  for (const [key, value] of Object.entries(next)) {
    const text = JSON.stringify(value);
    texts.set(key, text);
    if (earlier && earlier.texts.get(key) === text) view[key] = (earlier.view as Record<string, unknown>)[key];
  }
  return { view: view as HomeView, texts };
}
