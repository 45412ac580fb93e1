// Which plan the page opens with, and the page events that keep it saved.
import type { Plan } from '../core/protocol';
import { seedKey } from './keys';
import type { KeyStorage } from './local-store';
import type { CoreCall } from './plan-core';
import type { Saving } from './saving';
import type { SavingStore } from './store-port';
import { readEmbeddedPlan } from './stored-plan';

export type StartupDeps = {
  core: CoreCall;
  storage: KeyStorage;
  saving: Saving;
  /** The example plan already in the store. */
  example: Plan;
  /** A new empty plan, for the `fresh` option. */
  emptyPlan: () => Plan | null;
  fresh: boolean;
  doc?: Document;
};

/** Puts the first plan into the store; may leave a choice open for the user. */
export function openFirstPlan(deps: StartupDeps): void {
  const { core, storage, saving, example, fresh } = deps;
  if (fresh) {
    const empty = deps.emptyPlan();
    if (empty) saving.putPlan(empty, false);
    return;
  }
  const embedded = readEmbeddedPlan(core, deps.doc);
  const read = saving.readStored();
  const stored = read.found === 'plan' && !read.facts.isSample ? read : null;
  if (stored) saving.updateKept(stored.plan);

  let markerSeen = false;
  if (embedded) {
    saving.remember(embedded.plan, embedded.facts);
    const marker = embedded.facts.seedMarker;
    markerSeen = storage.read(seedKey) === marker;
    storage.write(seedKey, marker);
  }

  const decided = core.call('startupPlan', {
    stored: stored?.facts ?? null,
    embedded: embedded?.facts ?? null,
    markerSeen,
  });
  // Should the core not answer, the stored plan (or the example) shows and nothing is written.
  const put = decided.ok ? decided.value : { put: stored ? 'stored' : 'example' };
  if (put.put === 'embedded' && embedded) {
    saving.putPlan(embedded.plan, true);
    return;
  }
  if (put.put === 'example' || !stored) {
    saving.putPlan(example, false);
    return;
  }
  saving.putPlan(stored.plan, false);
  if ('ask' in put && put.ask === 'seed' && embedded) {
    void saving.askChoice('seed', embedded.plan, stored.plan).then((answer) => {
      if (answer === 'other') saving.putPlan(embedded.plan, true);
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
