// The page's one state container.
//
//   const store = createPlanStore(core, initialPlan, { route, window });
//
// `core.call(command, args)` is the core's typed call (src/core/core.ts). The
// core holds the plan and decides every change: each plan operation here
// (`store.checkIn(measureId, value, date, note)`, ...) calls the core command
// of the same name with named arguments and applies the patch it answers to
// the page's copy, keeping the identity of whatever did not change. A failed
// call leaves the state as it was and comes back as `{ok: false, error}`.
//
// The page-only state (route, toasts, the two dialogs) changes here without
// the core. Start-up, having opened the plan in the core, hands it over with
// `setPlan` (no round trip, no stamp) and shows its first route with
// `showRoute`. `subscribe(listener)` hears (state, previous) after every
// change and returns the function that ends the subscription. Each plan
// operation's arguments and result are the core's (StoreCommands in
// src/core/protocol/store.ts); `exposeStore` (./expose.ts) puts the store on the
// window for tests outside the page.
import type { Patch, Plan, PlanFacts, Result } from '../core/protocol';
import { pushRouteHash, scrollToTop } from '../routes/history';
import { parseRoute, routeOf, sameRoute, type Route, type RouteName } from '../routes/route';
import { changesNothing, emptyHistory, inverseOf, recorded, redone, undone, weightOf, type History } from './history';
import { applyPatch, readPatch, type ListKeys } from './patch';
import {
  namedArgs,
  planOperationNames,
  type ParamsOf,
  type PlanOperationName,
  type ResultOf,
} from './plan-operations';
import { withFlow, type FlowEntry, type FlowMemory } from './flow-memory';
import { makeToastId, toastLifetimeMs, undoToastLifetimeMs, type Toast, type ToastOptions, type ToastTone } from './toast';

export type MeDoForm = { id?: string; prefill?: Record<string, unknown> };

export type StoreState = {
  data: Plan;
  /** The facts of `data` as the core gave them with it (every store answer carries them); null when not known. */
  facts: PlanFacts | null;
  route: Route;
  toasts: Toast[];
  /** Closed, open for every due measure ("all"), or open for one measure id. */
  checkInFor: null | string;
  meDoForm: MeDoForm | null;
  /** The weekly review's week and step, kept while the page stays loaded so leaving and coming back resumes there. */
  reviewPlace: ReviewPlace | null;
  /** Getting Started's flows in progress, kept while the page stays loaded. */
  flowMemory: FlowMemory;
};

export type ReviewPlace = { week: string; step: number };
/** What an undo or redo took back or made again, in the core's words. */
export type HistoryChange = { operation: string; words: string };

export type Listener = (state: StoreState, previous: StoreState) => void;

/** What the store needs of the core; `call` from src/core/core.ts fits. */
export type StoreCore = { call(command: string, args: Record<string, unknown>): Result<unknown> };

export type StoreOptions = {
  route?: Route;
  /** The window whose history and scroll follow navigation; none in tests that do not care. */
  window?: Window | null;
};

export type PlanOperationMethods = {
  [N in PlanOperationName]: (...args: ParamsOf<N>) => Result<ResultOf<N>>;
};

export type PlanStore = PlanOperationMethods & {
  getState(): StoreState;
  subscribe(listener: Listener): () => void;
  /** Start-up's plan, already opened in the core: taken as it is, with its facts when the core gave them. */
  setPlan(plan: Plan, facts?: PlanFacts | null): void;
  /** Shows a route and closes the dialogs, without a history entry (start-up, back and forward). */
  showRoute(route: Route): void;
  navigate(to: RouteName | Route, id?: string): void;
  openCheckIn(measureId?: string): void;
  closeCheckIn(): void;
  openMeDoForm(form?: MeDoForm): void;
  closeMeDoForm(): void;
  toast(text: string, tone?: ToastTone, options?: ToastOptions): string;
  dismissToast(id: string): void;
  rememberReviewPlace(place: ReviewPlace | null): void;
  /** Puts a Getting Started flow's entry, or takes it out with null. */
  rememberFlow(key: string, entry: FlowEntry | null): void;
  /** Takes back the last change made on this page; a sentence when there is none. */
  undo(): Result<HistoryChange>;
  /** Makes the last undone change again; a sentence when there is none. */
  redo(): Result<HistoryChange>;
  /** The steps that can be undone and redone, oldest first. */
  history(): History;
};

/**
 * Operations that are not the person's own step: the proposal engine's
 * raising happens by itself, and undoing it would only raise it again.
 */
const unrecorded: ReadonlySet<string> = new Set(['runProposalEngine', 'raiseProposals']);
/** Operations that put another plan in place: the history of the old one ends with it. */
const replacing: ReadonlySet<string> = new Set(['replaceAll', 'startFresh']);

export function createPlanStore(core: StoreCore, initialPlan: Plan, options: StoreOptions = {}): PlanStore {
  const target = options.window ?? null;
  const listeners = new Set<Listener>();
  // The ids of the plan's long lists, so a patch that adds a check-in need not read years of them.
  const listKeys: ListKeys = new WeakMap();
  let state: StoreState = {
    data: initialPlan,
    facts: null,
    route: options.route ?? { name: 'home' },
    toasts: [],
    checkInFor: null,
    meDoForm: null,
    reviewPlace: null,
    flowMemory: {},
  };
  let history: History = emptyHistory;

  function commit(next: StoreState): void {
    const previous = state;
    state = next;
    for (const listener of [...listeners]) {
      try {
        listener(next, previous);
      } catch (thrown) {
        // One failing page must not keep the others (or saving) from hearing
        // the change; the error still surfaces.
        queueMicrotask(() => {
          throw thrown;
        });
      }
    }
  }

  function update(changes: Partial<StoreState>): void {
    const changed = (Object.keys(changes) as (keyof StoreState)[]).some((key) => changes[key] !== state[key]);
    if (changed) commit({ ...state, ...changes });
  }

  function showRoute(route: Route): void {
    update({
      route: sameRoute(route, state.route) ? state.route : route,
      checkInFor: null,
      meDoForm: null,
    });
  }

  function navigate(to: RouteName | Route, id?: string): void {
    const route = typeof to === 'string' ? routeOf(to, id) : routeOf(to.name, to.id);
    showRoute(route);
    if (!target) return;
    pushRouteHash(target, route);
    scrollToTop(target);
  }

  type Applied = { patch: Patch; result: unknown; before: Plan };

  /** Applies the patch of a store answer to the page's copy; the sentence when the answer is not one. */
  function take(name: string, answer: Result<unknown>, named: Record<string, unknown> = {}): Result<Applied> {
    if (!answer.ok) return answer;
    const value = answer.value;
    if (typeof value !== 'object' || value === null || !('patch' in value)) {
      return { ok: false, error: `The core's answer to ${name} holds no change.` };
    }
    const patch = readPatch((value as { patch: unknown }).patch);
    if (typeof patch === 'string') return { ok: false, error: `The core's answer to ${name} is not usable. ${patch}` };
    const result = (value as { result?: unknown }).result ?? null;
    const before = state.data;
    // Made before the patch is applied: applying it adds the new ids to the kept ones.
    const recording = planOperationSet.has(name) && !unrecorded.has(name) && !replacing.has(name);
    const inverse = recording ? inverseOf(before, patch, listKeys) : null;
    const data = applyPatch(before, patch, listKeys);
    // The facts change only with the plan; an answer that changes nothing leaves the state alone.
    if (data !== before) {
      if (replacing.has(name)) history = emptyHistory;
      else if (inverse && !changesNothing(inverse)) {
        const subject = subjectOf(named, result);
        const weight = weightOf(patch) + weightOf(inverse);
        const typing = typingOf(name, named);
        history = recorded(history, {
          operation: name,
          ...(subject ? { subject } : {}),
          patch,
          inverse,
          weight,
          ...(typing ? { typing: { field: typing, at: Date.now() } } : {}),
        });
      }
      update({ data, facts: factsIn(value) });
    }
    return { ok: true, value: { patch, result, before } };
  }

  function run<N extends PlanOperationName>(name: N, args: readonly unknown[]): Result<ResultOf<N>> {
    const named = namedArgs(name, args);
    const taken = take(name, core.call(name, named), named);
    return taken.ok ? { ok: true, value: taken.value.result as ResultOf<N> } : taken;
  }

  function step(way: 'undo' | 'redo'): Result<HistoryChange> {
    const last = (way === 'undo' ? history.undo : history.redo).at(-1);
    if (!last) return { ok: false, error: way === 'undo' ? 'There is nothing to undo.' : 'There is nothing to redo.' };
    const command = way === 'undo' ? 'undoChange' : 'redoChange';
    const patch = way === 'undo' ? last.inverse : last.patch;
    const subject = last.subject ? { subject: last.subject } : {};
    const taken = take(command, core.call(command, { patch, operation: last.operation, ...subject }));
    if (!taken.ok) return taken;
    history = way === 'undo' ? undone(history) : redone(history);
    const words = typeof taken.value.result === 'string' ? taken.value.result : '';
    // Said where every confirmation is said (the toasts are a live region),
    // however the step was asked for: a key, a toast's "Undo", a dialog.
    toast(words);
    return { ok: true, value: { operation: last.operation, words } };
  }

  const operations = Object.fromEntries(
    planOperationNames.map((name) => [name, (...args: unknown[]) => run(name, args)]),
  ) as unknown as PlanOperationMethods;

  // Deciding for a page to open goes there once the core has approved it.
  const decideProposal: PlanOperationMethods['decideProposal'] = (proposalId, optionId) => {
    const option = state.data.proposals
      .find((proposal) => proposal.id === proposalId)
      ?.options.find((candidate) => candidate.id === optionId);
    const decided = run('decideProposal', [proposalId, optionId]);
    if (decided.ok && decided.value === 'approved' && option?.change.type === 'open') {
      const route = parseRoute(option.change.route);
      if (route) navigate(route);
    }
    return decided;
  };

  function dismissToast(id: string): void {
    if (state.toasts.some((toast) => toast.id === id)) {
      update({ toasts: state.toasts.filter((toast) => toast.id !== id) });
    }
  }

  function toast(text: string, tone: ToastTone = 'plain', options: ToastOptions = {}): string {
    const id = makeToastId();
    const shown: Toast = options.undo ? { id, text, tone, undo: true } : { id, text, tone };
    update({ toasts: [...state.toasts, shown] });
    setTimeout(() => dismissToast(id), options.undo ? undoToastLifetimeMs : toastLifetimeMs);
    return id;
  }

  return {
    ...operations,
    decideProposal,
    getState: () => state,
    subscribe(listener) {
      listeners.add(listener);
      return () => {
        listeners.delete(listener);
      };
    },
    setPlan: (plan, facts = null) => {
      // Another plan (start-up's, another window's, an example): the old one's steps do not apply to it.
      history = emptyHistory;
      update({ data: plan, facts });
    },
    showRoute,
    navigate,
    openCheckIn: (measureId) => update({ checkInFor: measureId ?? 'all' }),
    closeCheckIn: () => update({ checkInFor: null }),
    openMeDoForm: (form) => update({ meDoForm: form ?? {} }),
    closeMeDoForm: () => update({ meDoForm: null }),
    toast,
    dismissToast,
    rememberReviewPlace: (place) => update({ reviewPlace: place }),
    rememberFlow: (key, entry) => update({ flowMemory: withFlow(state.flowMemory, key, entry) }),
    undo: () => step('undo'),
    redo: () => step('redo'),
    history: () => history,
  };
}

const planOperationSet: ReadonlySet<string> = new Set(planOperationNames);

/** The record an operation was about, for the words of its undo: the record it made, or the id it named. */
/** The text field an answer saved as it is typed was written to: the profile's fields, a reflection answer, a goal line. */
function typingOf(name: string, named: Record<string, unknown>): string | undefined {
  if (name === 'setProfile' && typeof named.fields === 'object' && named.fields !== null) {
    const fields = Object.entries(named.fields);
    if (fields.length > 0 && fields.every(([, value]) => typeof value === 'string')) {
      return `${name}:${fields.map(([field]) => field).sort().join(',')}`;
    }
  }
  if ((name === 'setReflection' || name === 'setGoalLine') && typeof named.key === 'string') {
    const value = name === 'setReflection' ? named.value : named.text;
    if (typeof value === 'string') return `${name}:${named.key}`;
  }
  return undefined;
}

function subjectOf(named: Record<string, unknown>, result: unknown): string | undefined {
  const made = typeof result === 'object' && result !== null ? (result as { id?: unknown }).id : undefined;
  if (typeof made === 'string') return made;
  for (const [param, value] of Object.entries(named)) {
    if (param !== 'scorecardId' && param.endsWith('Id') && typeof value === 'string') return value;
  }
  return undefined;
}

function factsIn(answer: object): PlanFacts | null {
  const facts = (answer as { facts?: unknown }).facts;
  return typeof facts === 'object' && facts !== null ? (facts as PlanFacts) : null;
}
