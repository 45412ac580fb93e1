// Undo and redo (core/api/history_commands.cpp): the page keeps the history,
// the core applies the patch of a step, checked and stamped anew, as a
// change like any other.
import type { Patch, StoreAnswer } from './store';

/**
 * A step taken back or again: its patch, the store operation it came from and
 * the id of the record that operation was about, which its words name.
 */
export type HistoryStepArgs = { patch: Patch; operation: string; subject?: string };

export type HistoryCommands = {
  /** Applies the inverse of a change; the result says what was undone ("Undone: removed the goal Walk more."). */
  undoChange: { args: HistoryStepArgs; value: StoreAnswer<string> };
  /** Applies a change again; the result says what was redone. */
  redoChange: { args: HistoryStepArgs; value: StoreAnswer<string> };
};
