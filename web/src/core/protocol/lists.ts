// The lists: simple named checklists (core/views/lists.h).
import type { DateKey } from './records';

export type ListLineView = { lineId: string; text: string; done: boolean; /** "Remove {text}" */ remove: string };

export type ListCard = {
  listId: string;
  name: string;
  /** "Rename {name}" */
  rename: string;
  /** "Nothing on this list yet" or "2 of 5 done" */
  count: string;
  /** "Add a line to {name}" */
  addLine: string;
  lines: ListLineView[];
};

export type ListsView = { any: boolean; firstHeading: string; firstText: string; lists: ListCard[] };

export type ListCommands = {
  lists: { args: { today?: DateKey }; value: ListsView };
  /** A new list's name's problem (null when none), and whether a line may be added. */
  listsCheck: { args: { name?: string; line?: string }; value: { name: string | null; lineReady: boolean } };
};
