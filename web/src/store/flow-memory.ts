// What a Getting Started flow holds while it runs: the goals under
// consideration and where the person is. Kept in the store for as long as
// the page stays loaded (never saved), so a flow left for another page
// resumes where it was; a reload starts the picks afresh.
import type { GoalPicks } from '../core/protocol';

export type FlowEntry = {
  index: number;
  picks: Readonly<GoalPicks>;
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
