// Which plan the page opens with, and the page events that keep it saved.
//
// Start-up reads storage first and hands the core the stored text as it
// stands (`putStartText`), in a task of its own; the core then parses it a
// slice a call (`readStartSlice`) over as many short tasks as it takes, and
// checks it; the next task's `openStartPlan` makes the plan of it and opens
// the one start-up shows. The page's copy of the stored plan is read from its
// own text unless the core migrated it; the example plan is built only when
// it is the one shown. The store is then made with that plan, and
// saving takes it over (`beginSaving`).
import type { Plan, PlanFacts, Result, StartPlan } from '../core/protocol';
import { measureSpan, timed } from '../platform/timing';
import { planKey, seedKey } from './keys';
import type { KeyStorage } from './local-store';
import { parseJson, type CoreWithText, type KnownPlan } from './plan-core';
import type { Saving } from './saving';
import type { SavingStore } from './store-port';
import { readEmbeddedPlan } from './stored-plan';

export type FirstPlanDeps = {
  core: CoreWithText;
  storage: KeyStorage;
  /** A new empty plan, for the `fresh` option. */
  emptyPlan: () => Plan | null;
  fresh: boolean;
  doc?: Document;
};

/** The plan the page starts with, and what saving must know of how it was found. */
export type FirstPlan = {
  plan: Plan;
  /** Its facts when the core has it open already; null when saving must still open it. */
  facts: PlanFacts | null;
  /** Written at once when it opens (an embedded plan that replaces nothing of the user's). */
  write: boolean;
  /** The user's own stored plan (no sample), which saving keeps as the saved one. */
  stored: KnownPlan | null;
  /** Stored text that is no plan this version can open: it is set aside. */
  unreadable: string | null;
  /** Show the stored plan, but ask whether to use this embedded one instead. */
  askSeed: KnownPlan | null;
};

/** Reads storage and the page, asks the core, and says which plan shows first, all at once. */
export function readFirstPlan(deps: FirstPlanDeps): Result<FirstPlan> {
  const steps = firstPlanSteps(deps);
  for (;;) {
    const step = steps.next();
    if (step.done) return step.value;
  }
}

/**
 * How long the slices of the core's read run before the page lets the
 * browser do anything else: short enough that a start with years of data has
 * no long task, long enough that the waits between tasks add little.
 */
export const sliceTaskMs = 25;

/**
 * The core's part of start-up, as steps to run each in a task of its own (the
 * caller waits for the next task at each `yield`): the stored text handed to
 * the core; its reading, a few slices a task; the plan made from it and
 * opened there; then the page's copy of a 4 MB stored plan read from its own text.
 */
export function* firstPlanSteps(deps: FirstPlanDeps): Generator<void, Result<FirstPlan>, void> {
  const { core, storage } = deps;
  const none = { write: false, stored: null, unreadable: null, askSeed: null };
  if (deps.fresh) {
    const empty = deps.emptyPlan();
    if (!empty) return { ok: false, error: 'The core made no empty plan.' };
    return { ok: true, value: { ...none, plan: empty, facts: null } };
  }

  const embedded = readEmbeddedPlan(core, deps.doc);
  let markerSeen = false;
  if (embedded) {
    const marker = embedded.facts.seedMarker;
    markerSeen = storage.read(seedKey) === marker;
    storage.write(seedKey, marker);
  }

  const text = timed('lumaro:start-read', () => storage.read(planKey));
  if (text !== null) {
    const put = timed('lumaro:start-put', () => core.callWithText('putStartText', {}, text));
    if (!put.ok) return put;
    yield;
    const read = yield* readInSlices(core);
    if (!read.ok) return read;
    yield;
  }
  const started = timed('lumaro:start-core', () =>
    core.callWithText('openStartPlan', { embedded: embedded?.facts ?? null, markerSeen }, null),
  );
  if (!started.ok) return started;
  yield;
  return firstPlanOf(started.value, text, embedded);
}

/** The core reads the text it was handed a slice a call, as many calls a task as fit in `sliceTaskMs`. */
function* readInSlices(core: CoreWithText): Generator<void, Result<unknown>, void> {
  const now = () => performance.now();
  const start = now();
  let task = { start, end: start };
  let longest = task;
  for (;;) {
    const slice = core.callWithText('readStartSlice', {}, null);
    const done = !slice.ok || slice.value.done;
    const full = now() - task.start >= sliceTaskMs;
    if (done || full) {
      task.end = now();
      if (task.end - task.start > longest.end - longest.start) longest = task;
    }
    if (done) {
      // For the benchmarks: the whole read, over its tasks, and its longest task.
      measureSpan('lumaro:start-check', start, task.end);
      measureSpan('lumaro:start-slice', longest.start, longest.end);
      return slice;
    }
    if (full) {
      yield;
      task = { start: now(), end: now() };
    }
  }
}

function firstPlanOf(answer: StartPlan, text: string | null, embedded: KnownPlan | null): Result<FirstPlan> {
  const none = { write: false, stored: null, unreadable: null, askSeed: null };
  let stored: KnownPlan | null = null;
  if (answer.stored === 'plan' && answer.storedFacts && !answer.storedFacts.isSample) {
    // The core read this very text; only a migrated plan comes back from it.
    const plan =
      answer.storedPlan ?? (text === null ? null : timed('lumaro:start-parse', () => parseJson(text)?.value as Plan | undefined));
    if (plan) stored = { plan, facts: answer.storedFacts };
  }
  const found = { ...none, stored, unreadable: answer.stored === 'unreadable' ? text : null };

  if (answer.put === 'embedded' && embedded) {
    return { ok: true, value: { ...found, plan: embedded.plan, facts: null, write: true } };
  }
  if (answer.put === 'example' && answer.example && answer.facts) {
    return { ok: true, value: { ...found, plan: answer.example, facts: answer.facts } };
  }
  if (answer.put === 'stored' && stored && answer.facts) {
    const askSeed = answer.ask === 'seed' && embedded ? embedded : null;
    return { ok: true, value: { ...found, plan: stored.plan, facts: answer.facts, askSeed } };
  }
  return { ok: false, error: 'The core opened no plan to start with.' };
}

/** Saving takes over the first plan: what was stored, set aside or is to be written, and any question. */
export function beginSaving(saving: Saving, first: FirstPlan): void {
  if (first.unreadable !== null) saving.setAside(first.unreadable);
  if (first.askSeed) saving.remember(first.askSeed.plan, first.askSeed.facts);
  if (first.stored) {
    saving.remember(first.stored.plan, first.stored.facts);
    saving.updateKept(first.stored.plan);
  }
  if (first.facts) saving.adoptOpenPlan(first.plan, first.facts);
  else saving.putPlan(first.plan, first.write);

  const seed = first.askSeed;
  const here = first.stored?.plan;
  if (seed && here) {
    void saving.askChoice('seed', seed.plan, here).then((answer) => {
      if (answer === 'other') saving.putPlan(seed.plan, true);
    });
  }
}

/** Follows the store, the page's visibility and other windows; returns how to stop. */
export function installSaving(saving: Saving, store: SavingStore, win: Window = window): () => void {
  const unsubscribe = store.subscribe(saving.onStoreChange);
  const onHide = () => saving.flush();
  const onVisibility = () => {
    if (win.document.visibilityState === 'hidden') saving.flush();
  };
  const onStorage = (event: StorageEvent) => saving.onOtherWindow(event.key, event.newValue);
  win.addEventListener('pagehide', onHide);
  win.document.addEventListener('visibilitychange', onVisibility);
  win.addEventListener('storage', onStorage);
  return () => {
    unsubscribe();
    win.removeEventListener('pagehide', onHide);
    win.document.removeEventListener('visibilitychange', onVisibility);
    win.removeEventListener('storage', onStorage);
  };
}
