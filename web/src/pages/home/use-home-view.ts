// Home's one question to the core, asked again only when the plan changes or
// a Me Do is ticked on this visit. The answer is kept per plan value, so a
// redraw for anything else (a toast, the dialog opening) costs nothing.
import { useMemo } from 'preact/hooks';
import type { HomeView, Plan, Result } from '../../core/protocol';
import type { CoreAccess } from '../../app/start';

export function useHomeView(core: CoreAccess, plan: Plan, ticked: readonly string[]): Result<HomeView> {
  return useMemo(() => core.call('home', { ticked: [...ticked] }), [core, plan, ticked]);
}
