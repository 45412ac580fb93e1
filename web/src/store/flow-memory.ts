// What a Getting Started flow holds while it runs: the goals under
// consideration and where the person is. Kept in the store for as long as
// the page stays loaded (never saved), so a flow left for another page
// resumes where it was; a reload starts the picks afresh.
import type { GoalDraft } from '../core/protocol';

/** One goal under consideration in a flow, keyed by `key`. */
export type GoalPick = {
  /** The library goal's id, or "own:" and the goal line's id. */
  key: string;
  draft: GoalDraft;
  tags: string[];
  source: 'library' | 'own';
  /** The goal line's text when the goal was made from it. */
  line?: string;
  kept: boolean;
  /** "How much does this fit me?", 1 to 5. */
  rating?: number;
  /** The order of first touch within the flow. */
  seq: number;
};

export type FlowEntry = {
  index: number;
  picks: Readonly<Record<string, GoalPick>>;
  /** The example people opened so far, in order. */
  opened: readonly string[];
  openId: string | null;
  order: readonly string[];
  orderTouched: boolean;
};

/** By the plan's creation time, the scorecard and the flow's steps. */
export type FlowMemory = Readonly<Record<string, FlowEntry>>;

export const emptyFlowEntry: FlowEntry = { index: 0, picks: {}, opened: [], openId: null, order: [], orderTouched: false };

/** The memory with the key's entry put, or taken out when `entry` is null. */
export function withFlow(memory: FlowMemory, key: string, entry: FlowEntry | null): FlowMemory {
  const next = { ...memory };
  if (entry) next[key] = entry;
  else delete next[key];
  return next;
}
