// The plan the page starts with (core/api/start_commands.cpp), in one call or
// in two (the text read, then the plan opened). Its commands take one large text attached beside the request as it stands
// (the stored plan), so it is neither written into the request nor read
// twice by the core (`callWithText`).
import type { FactsArg, PlanFacts, StartupPlan } from './keeping';
import type { Plan } from './records';

/** What start-up's one call read of the stored text, decided and opened. */
export type StartPlan = StartupPlan & {
  stored: 'none' | 'plan' | 'unreadable';
  /** Why the stored text is no plan this version can open. */
  problem?: string;
  storedFacts?: PlanFacts;
  /** Whether the migration changed the stored plan. */
  changed?: boolean;
  /** The stored plan as migrated, only when it changed (and is no sample); else the page reads its own text. */
  storedPlan?: Plan;
  /** The example plan, built and opened because it is the one shown. */
  example?: Plan;
  /** The facts of the plan now open; absent when the embedded plan is to be opened. */
  facts?: PlanFacts;
};

export type StartCommands = {
  /**
   * Start-up in one call: reads the stored text (none when null), decides with
   * `startupPlan`'s rule which plan shows, and opens it, unless it is the
   * embedded one, which the page opens itself.
   */
  openStartPlan: { args: { embedded: FactsArg | null; markerSeen: boolean }; value: StartPlan };
  /**
   * The stored text handed over ahead of `openStartPlan`, in a task of its
   * own: parsed and checked, then kept for the next `openStartPlan`, which
   * is called without text and answers as if it had been given it.
   */
  readStartPlan: { args: Record<string, never>; value: { checked: boolean } };
  /**
   * The stored text handed over as it stands, nothing read yet, so that
   * its crossing into the core is a task of its own.
   */
  putStartText: { args: Record<string, never>; value: { kept: true } };
  /**
   * Reads the next slice of the text `putStartText` handed over, a short
   * call; `done` once it is read and checked, kept for the next
   * `openStartPlan` as `readStartPlan` keeps it. An `openStartPlan` before
   * then reads what is left at once.
   */
  readStartSlice: { args: Record<string, never>; value: { done: false } | { done: true; checked: boolean } };
};
