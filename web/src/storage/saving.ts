// The local saving layer: the only code that writes the plan to storage.
// It follows the store, writes 250 ms after the last change, flushes when the
// page is hidden, follows other windows, and never lets a blank plan go over
// a real one of another lineage without asking.
import type { Plan } from '../core/protocol';
import type { SaveOutcome } from '../platform/save-file';
import type { BootStateBox, ChoiceAnswer, ChoiceReason } from './boot-state';
import { adoptsOtherWindow, changeStep, keptAfter, writeStep } from './decisions';
import { clearOwedKey, planKey, setAsideKey } from './keys';
import type { KeyStorage } from './local-store';
import { parseJson, readPlan, type CoreCall } from './plan-core';
import { isRealPlan, lineageOf } from './plan-facts';
import { loadStoredPlan, type StoredPlan } from './stored-plan';
import type { SavingStore, StoreState } from './store-port';

export const saveDelayMs = 250;

export type SaveFile = (name: string, contents: string, type: string) => Promise<SaveOutcome>;

export type SavingDeps = {
  core: CoreCall;
  store: SavingStore;
  storage: KeyStorage;
  boot: BootStateBox;
  saveFile: SaveFile;
};

export type Saving = ReturnType<typeof createSaving>;

export function createSaving({ core, store, storage, boot, saveFile }: SavingDeps) {
  let dirty = false;
  let timer: ReturnType<typeof setTimeout> | null = null;
  let kept: Plan | null = null;
  let accepted: number | null = null;
  const blankLineages = new Set<number>();
  let asking = false;
  let startingOver = false;
  let quiet = false;
  // Set-aside text that could not be copied to its key: kept for this session at least.
  let setAsideInMemory: string | null = null;

  const current = () => store.getState().data;
  const keptLineage = () => (kept ? lineageOf(kept) : null);

  function updateKept(plan: Plan): void {
    kept = keptAfter(kept, plan);
    boot.update({ hasSavedPlan: kept !== null });
  }

  function cancelTimer(): void {
    if (timer !== null) clearTimeout(timer);
    timer = null;
  }

  function writePlan(plan: Plan): boolean {
    const written = storage.write(planKey, JSON.stringify(plan));
    boot.update({ localOk: written.ok });
    if (written.ok) updateKept(plan);
    return written.ok;
  }

  function putPlan(plan: Plan, write = true): void {
    quiet = true;
    try {
      store.putData(plan);
    } finally {
      quiet = false;
    }
    dirty = false;
    cancelTimer();
    if (write && !plan.isSample) writePlan(plan);
  }

  function runWriteStep(): void {
    const plan = current();
    const step = writeStep({ dirty, plan, keptLineage: keptLineage(), asking });
    if (step === 'clean') dirty = false;
    if (step === 'write' && writePlan(plan)) dirty = false;
  }

  function scheduleWrite(): void {
    cancelTimer();
    timer = setTimeout(() => {
      timer = null;
      runWriteStep();
    }, saveDelayMs);
  }

  function checkChange(): void {
    const plan = current();
    const step = changeStep({ plan, keptLineage: keptLineage(), accepted, blankLineages, startingOver, asking });
    if (step.endStartingOver) startingOver = false;
    if (step.noteBlank) blankLineages.add(lineageOf(plan));
    if (step.accept) accepted = lineageOf(plan);
    if (step.then === 'schedule') scheduleWrite();
    if (step.then === 'ask') void askAboutNewPlan();
  }

  function onStoreChange(state: StoreState, old: StoreState): void {
    if (state.data === old.data || quiet || boot.get().booting) return;
    dirty = true;
    checkChange();
  }

  function askChoice(reason: ChoiceReason, other: Plan, here: Plan): Promise<ChoiceAnswer> {
    return new Promise((resolve) => {
      const pick = (answer: ChoiceAnswer) => {
        if (boot.get().choice?.pick !== pick) return;
        boot.update({ choice: null });
        resolve(answer);
      };
      boot.update({ choice: { reason, other, here, pick } });
    });
  }

  async function askAboutNewPlan(): Promise<void> {
    asking = true;
    const plan = current();
    if (kept === null || lineageOf(kept) === lineageOf(plan)) {
      accepted = lineageOf(plan);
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
    accepted = lineageOf(current());
    asking = false;
    checkChange();
  }

  function onOtherWindow(key: string | null, newValue: string | null): void {
    if (key !== planKey || newValue === null || boot.get().booting) return;
    const parsed = parseJson(newValue);
    if (!parsed) return;
    const incoming = readPlan(core, parsed.value);
    if (!incoming.ok || incoming.value.isSample) return;
    const choiceOpen = boot.get().choice !== null;
    if (!adoptsOtherWindow({ incoming: incoming.value, current: current(), dirty, choiceOpen })) return;
    putPlan(incoming.value, false);
    updateKept(incoming.value);
  }

  function readStored(): StoredPlan {
    const read = loadStoredPlan(core, storage);
    if (read.found === 'unreadable') {
      if (!read.movedAside) setAsideInMemory = read.text;
      boot.update({ setAside: true });
    }
    return read;
  }

  function startOver(): void {
    startingOver = true;
    try {
      store.startFresh();
    } finally {
      startingOver = false;
    }
    accepted = lineageOf(current());
    kept = null;
    // The saved copy of an account would clear itself on this marker; nothing reads it here.
    if (storage.write(clearOwedKey, '1').ok) storage.remove(clearOwedKey);
    runWriteStep();
    boot.update({ hasSavedPlan: false });
  }

  function backToStoredPlan(): boolean {
    const read = readStored();
    if (read.found !== 'plan' || !isRealPlan(read.plan)) return false;
    putPlan(read.plan, false);
    kept = read.plan;
    boot.update({ hasSavedPlan: true });
    return true;
  }

  function readSetAside(): string | null {
    return storage.read(setAsideKey) ?? setAsideInMemory;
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
    writePlan,
    askChoice,
    startOver,
    backToStoredPlan,
    readSetAside,
    exportPlanFile,
    saveSetAside,
    readStored,
    updateKept,
    onStoreChange,
    onOtherWindow,
    /** Runs the write step now; a pending timer later finds nothing dirty. */
    flush: runWriteStep,
  };
}
