// The local saving layer: the only code that writes the plan to storage.
// It follows the store, writes 250 ms after the last change, flushes when the
// page is hidden, and follows other windows. What each of those leads to is
// the core's decision (changeStep, writeStep, keptAfter, adoptsOtherWindow);
// this layer holds the state they are decided on, the timer and the storage.
import type { ArgsOf, CommandName, NoticeKind, Plan, PlanCardFacts, PlanFacts, ValueOf } from '../core/protocol';
import type { SaveOutcome } from '../platform/save-file';
import type { BootStateBox, ChoiceAnswer, ChoiceReason } from './boot-state';
import { clearOwedKey, planKey, setAsideKey } from './keys';
import type { KeyStorage } from './local-store';
import { parseJson, readPlan, type CoreCall } from './plan-core';
import { inNextTask, planTextInSlices, type Later } from './plan-writer';
import { loadStoredPlan, moveAside, type StoredPlan } from './stored-plan';
import { timed } from '../platform/timing';
import type { SavingStore, StoreState } from './store-port';

export const saveDelayMs = 250;

export type SaveFile = (name: string, contents: string, type: string) => Promise<SaveOutcome>;

export type SavingDeps = {
  core: CoreCall;
  store: SavingStore;
  storage: KeyStorage;
  boot: BootStateBox;
  saveFile: SaveFile;
  /** Where the timer's write makes its text, slice by slice (the next task unless the page says idle time). */
  later?: Later;
};

export type NoticeFacts = ArgsOf<'keepingNotices'>;

export type Saving = ReturnType<typeof createSaving>;

/** Shown only if the core could not word a plan's card. */
const unknownCard: PlanCardFacts = { title: 'A plan', empty: false, counts: '', lastChanged: '' };

export function createSaving({ core, store, storage, boot, saveFile, later = inNextTask }: SavingDeps) {
  let dirty = false;
  let timer: ReturnType<typeof setTimeout> | null = null;
  // The timer's write while its text is being made in slices: how to stop it.
  let stopSlices: (() => void) | null = null;
  let kept: Plan | null = null;
  let accepted: number | null = null;
  const blankLineages = new Set<number>();
  let asking = false;
  let startingOver = false;
  let quiet = false;
  // Set-aside text that could not be copied to its key: kept for this session at least.
  let setAsideInMemory: string | null = null;
  // Plans are values: facts the core gave for one stay true of it.
  const knownFacts = new WeakMap<Plan, PlanFacts>();

  const current = () => store.getState().data;

  /** The core's answer, or null when it has none (it then leaves things as they are). */
  function ask<C extends CommandName>(command: C, args: ArgsOf<C>): ValueOf<C> | null {
    const answer = core.call(command, args);
    return answer.ok ? answer.value : null;
  }

  function remember(plan: Plan, facts: PlanFacts): void {
    knownFacts.set(plan, facts);
  }

  /**
   * The plan on screen comes with its facts from the store's last answer; any
   * other is asked of the core (sent over when it is not the open plan, which
   * start-up and files rarely need).
   */
  function factsOf(plan: Plan): PlanFacts | null {
    const known = knownFacts.get(plan);
    if (known) return known;
    const state = store.getState();
    const onScreen = plan === state.data;
    if (onScreen && state.facts) {
      remember(plan, state.facts);
      return state.facts;
    }
    const facts = onScreen ? ask('planFacts', {}) : ask('planFacts', { plan });
    if (facts) remember(plan, facts);
    return facts;
  }

  const keptLineage = () => (kept ? (factsOf(kept)?.lineage ?? null) : null);

  function updateKept(plan: Plan): void {
    const facts = factsOf(plan);
    const after = facts ? ask('keptAfter', { kept: kept && factsOf(kept), plan: facts }) : null;
    if (after === 'plan') kept = plan;
    if (after === 'none') kept = null;
    boot.update({ hasSavedPlan: kept !== null });
  }

  function stopSlicedWrite(): void {
    stopSlices?.();
    stopSlices = null;
  }

  function cancelTimer(): void {
    if (timer !== null) clearTimeout(timer);
    timer = null;
    stopSlicedWrite();
  }

  function storeText(plan: Plan, text: string): boolean {
    const written = timed('lumaro:save-store', () => storage.write(planKey, text));
    boot.update({ localOk: written.ok });
    if (written.ok) updateKept(plan);
    return written.ok;
  }

  function writePlan(plan: Plan): boolean {
    return storeText(plan, timed('lumaro:save-text', () => JSON.stringify(plan)));
  }

  function putPlan(plan: Plan, write = true): void {
    quiet = true;
    let facts: PlanFacts | null;
    try {
      facts = store.putData(plan);
    } finally {
      quiet = false;
    }
    const put = current();
    if (facts) remember(put, facts);
    dirty = false;
    cancelTimer();
    // A plan the core would not open is no plan to write.
    if (write && facts && !facts.isSample) writePlan(put);
  }

  /** Start-up's plan, which the core has open already: the store takes it as it is. */
  function adoptOpenPlan(plan: Plan, facts: PlanFacts): void {
    quiet = true;
    try {
      store.adoptData(plan, facts);
    } finally {
      quiet = false;
    }
    remember(current(), facts);
    dirty = false;
    cancelTimer();
  }

  /** The core's write step for the plan on screen; true when it is to be written. */
  function decideWrite(plan: Plan): boolean {
    const facts = factsOf(plan);
    if (!facts) return false;
    const step = ask('writeStep', { dirty, plan: facts, keptLineage: keptLineage(), asking });
    if (step === 'clean') dirty = false;
    return step === 'write';
  }

  /** Writes now, whole: the page is going, or a step must be on storage before the next. */
  function runWriteStep(): void {
    stopSlicedWrite();
    const plan = current();
    if (decideWrite(plan) && writePlan(plan)) dirty = false;
  }

  /**
   * The timer's write: the text is made in slices, each in its own task, so a
   * plan of years never holds the page for the whole of it; storage takes it
   * in one more. A change meanwhile stops it and schedules its own write.
   */
  function runSlicedWrite(): void {
    stopSlicedWrite();
    const plan = current();
    if (!decideWrite(plan)) return;
    stopSlices = planTextInSlices(
      plan,
      (text) => {
        stopSlices = null;
        if (current() === plan && storeText(plan, text)) dirty = false;
      },
      later,
    );
  }

  function scheduleWrite(): void {
    cancelTimer();
    timer = setTimeout(() => {
      timer = null;
      runSlicedWrite();
    }, saveDelayMs);
  }

  function checkChange(): void {
    const facts = factsOf(current());
    if (!facts) return;
    const step = ask('changeStep', {
      plan: facts,
      keptLineage: keptLineage(),
      accepted,
      blankLineages: [...blankLineages],
      startingOver,
      asking,
    });
    if (!step) return;
    if (step.endStartingOver) startingOver = false;
    if (step.noteBlank) blankLineages.add(facts.lineage);
    if (step.accept) accepted = facts.lineage;
    if (step.then === 'schedule') scheduleWrite();
    if (step.then === 'ask') void askAboutNewPlan();
  }

  function onStoreChange(state: StoreState, old: StoreState): void {
    if (state.data === old.data || quiet || boot.get().booting) return;
    dirty = true;
    checkChange();
  }

  function askChoice(reason: ChoiceReason, other: Plan, here: Plan): Promise<ChoiceAnswer> {
    const otherCard = factsOf(other)?.card ?? unknownCard;
    const hereCard = factsOf(here)?.card ?? unknownCard;
    return new Promise((resolve) => {
      const pick = (answer: ChoiceAnswer) => {
        if (boot.get().choice?.pick !== pick) return;
        boot.update({ choice: null });
        resolve(answer);
      };
      boot.update({ choice: { reason, other, here, otherCard, hereCard, pick } });
    });
  }

  async function askAboutNewPlan(): Promise<void> {
    asking = true;
    const plan = current();
    const lineage = factsOf(plan)?.lineage ?? null;
    if (kept === null || keptLineage() === lineage) {
      accepted = lineage;
      asking = false;
      return;
    }
    const other = kept;
    const answer = await askChoice('startNew', other, plan);
    if (answer === 'other') {
      putPlan(kept ?? other);
      store.navigate('home');
      asking = false;
      return;
    }
    accepted = factsOf(current())?.lineage ?? null;
    asking = false;
    checkChange();
  }

  function onOtherWindow(key: string | null, newValue: string | null): void {
    if (key !== planKey || newValue === null || boot.get().booting) return;
    const parsed = parseJson(newValue);
    if (!parsed) return;
    const incoming = readPlan(core, parsed.value);
    const here = factsOf(current());
    if (!incoming.ok || !here) return;
    const choiceOpen = boot.get().choice !== null;
    const adopts = ask('adoptsOtherWindow', { incoming: incoming.value.facts, current: here, dirty, choiceOpen });
    if (adopts !== true) return;
    remember(incoming.value.plan, incoming.value.facts);
    putPlan(incoming.value.plan, false);
    updateKept(current());
  }

  function readStored(): StoredPlan {
    const read = loadStoredPlan(core, storage);
    if (read.found === 'plan') remember(read.plan, read.facts);
    if (read.found === 'unreadable') noteSetAside(read.text, read.movedAside);
    return read;
  }

  function noteSetAside(text: string, movedAside: boolean): void {
    if (!movedAside) setAsideInMemory = text;
    boot.update({ setAside: true });
  }

  /** Stored text that is no plan: moved to the set-aside key, or kept here when it cannot be. */
  function setAside(text: string): void {
    noteSetAside(text, moveAside(storage, text));
  }

  function startOver(): void {
    startingOver = true;
    try {
      store.startFresh();
    } finally {
      startingOver = false;
    }
    accepted = factsOf(current())?.lineage ?? null;
    kept = null;
    // The saved copy of an account would clear itself on this marker; nothing reads it here.
    if (storage.write(clearOwedKey, '1').ok) storage.remove(clearOwedKey);
    runWriteStep();
    boot.update({ hasSavedPlan: false });
  }

  function backToStoredPlan(): boolean {
    const read = readStored();
    if (read.found !== 'plan' || !read.facts.real) return false;
    putPlan(read.plan, false);
    kept = current();
    boot.update({ hasSavedPlan: true });
    return true;
  }

  function readSetAside(): string | null {
    return storage.read(setAsideKey) ?? setAsideInMemory;
  }

  /** The notices above the page; none when the core cannot say. */
  function notices(facts: NoticeFacts): NoticeKind[] {
    return ask('keepingNotices', facts) ?? [];
  }

  async function exportPlanFile(plan: Plan, name: string): Promise<void> {
    const outcome = await saveFile(name, JSON.stringify(plan, null, 2), 'application/json');
    if (outcome === 'saved') store.toast('Saved as a file', 'good');
    else store.toast('Saving files is not available here');
  }

  async function saveSetAside(): Promise<void> {
    const text = readSetAside();
    if (text === null) {
      store.toast('Nothing was set aside');
      return;
    }
    const outcome = await saveFile('lumaro-set-aside.json', text, 'application/json');
    if (outcome === 'saved') store.toast('Saved as a file', 'good');
    else store.toast('No file was saved');
  }

  return {
    putPlan,
    adoptOpenPlan,
    setAside,
    writePlan,
    askChoice,
    startOver,
    backToStoredPlan,
    readSetAside,
    exportPlanFile,
    saveSetAside,
    readStored,
    updateKept,
    remember,
    notices,
    onStoreChange,
    onOtherWindow,
    /** Runs the write step now; a pending timer later finds nothing dirty. */
    flush: runWriteStep,
  };
}
