// What the page does before it draws: start the core, pin the day, open the
// plan start-up decides on (the stored plan crosses into the core once), make
// the store with it, with saving following the store from then on. Every
// failure comes back as a sentence.
import type { ArgsOf, CommandName, Result, TextCommandName, TextCommands, ValueOf } from '../core/protocol';
import { saveFile } from '../platform/save-file';
import { markNow } from '../platform/timing';
import { whenIdle } from '../platform/when-idle';
import { createBootState, type BootStateBox } from '../storage/boot-state';
import { browserStorage, type KeyStorage } from '../storage/local-store';
import { createSaving, type Saving } from '../storage/saving';
import { savingPort } from '../storage/saving-port';
import { beginSaving, firstPlanSteps, installSaving } from '../storage/start-up';
import { exposeStore } from '../store/expose';
import { createPlanStore, type PlanStore, type StoreCore } from '../store/plan-store';
import { firstRoute, followHistory } from '../routes/history';
import type { StartOptions } from './start-options';

/** The plan bundled with the page (a stand-in user's plan for tests) has check-ins up to this day. */
export const fixtureToday = '2026-12-15';

export type CoreAccess = {
  load(): Promise<Result<null>>;
  call<C extends CommandName>(command: C, args: ArgsOf<C>): Result<ValueOf<C>>;
  callWithText<C extends TextCommandName>(
    command: C,
    args: TextCommands[C]['args'],
    text: string | null,
  ): Result<TextCommands[C]['value']>;
};

export type PageStore = PlanStore;

export type Started = { store: PageStore; saving: Saving; boot: BootStateBox };

export type StartEnv = { win: Window; storage: KeyStorage };

export async function startPage(
  core: CoreAccess,
  options: StartOptions,
  env: StartEnv = { win: window, storage: browserStorage() },
): Promise<Result<Started>> {
  const loaded = await core.load();
  if (!loaded.ok) return fail('Lumaro could not start its engine', loaded.error);
  markNow('lumaro:core-loaded');
  // New ids take their random digits from the core's generator: seeded the
  // same in every session, it would hand out the same digits again.
  const seeded = core.call('seedIds', { seed: randomSeed(env.win) });
  if (!seeded.ok) return fail('Lumaro could not start its engine', seeded.error);

  if (options.today) {
    const today = core.call('setToday', { today: options.today });
    if (!today.ok) return fail('Lumaro could not set the day', today.error);
  }

  // Each long step of a start with years of data in a task of its own: the
  // text handed to the core, its read in slices, its opening of the plan, the
  // page's copy of the plan, the store, then Home's first drawing.
  await nextTask();
  const steps = firstPlanSteps({
    core,
    storage: env.storage,
    fresh: options.fresh === true,
    emptyPlan: () => {
      const empty = core.call('emptyPlan', { now: Date.now() });
      return empty.ok ? empty.value : null;
    },
    doc: env.win.document,
  });
  let step = steps.next();
  while (!step.done) {
    await nextTask();
    step = steps.next();
  }
  const first = step.value;
  if (!first.ok) return fail('Lumaro could not open the plan', first.error);
  // The page's parse of its copy of a heavy plan was the last step's work;
  // the store and saving are made in a task of their own.
  if (first.value.stored) await nextTask();

  const store = createPlanStore(core as StoreCore, first.value.plan, {
    route: firstRoute(env.win.location.hash, options.fresh === true),
    window: env.win,
  });
  if (options.expose) exposeStore(store, env.win);
  followHistory(env.win, store);

  const boot = createBootState();
  const port = savingPort(core, store);
  const saving = createSaving({ core, store: port, storage: env.storage, boot, saveFile, later: whenIdle(env.win, 0, 500) });
  installSaving(saving, port, env.win);
  beginSaving(saving, first.value);
  markNow('lumaro:started');
  await nextTask();
  return { ok: true, value: { store, saving, boot } };
}

/** A 32-bit seed from the browser's cryptographic random source. */
function randomSeed(win: Window): number {
  return win.crypto.getRandomValues(new Uint32Array(1))[0]!;
}

const nextTask = () => new Promise<void>((resolve) => setTimeout(resolve, 0));

function fail(what: string, why: string): Result<never> {
  return { ok: false, error: `${what}. ${why}` };
}
