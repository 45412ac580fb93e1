// Me Notes (core/api/notes_commands.cpp): the private journal, grouped by
// day, and the check of an entry as typed.
import type { FaceName } from './records';

export type NotesGoal = { id: string; name: string; active: boolean };

export type NotesEntry = {
  entryId: string;
  text: string;
  /** 1 rough to 5 great; null without a mood. */
  mood: number | null;
  moodFace: FaceName;
  /** "Good"; empty without a mood. */
  moodWord: string;
  /** Only when the goal still exists, in any state. */
  goal: NotesGoal | null;
  /** A stored link that opens, with its short label. */
  link: { href: string; label: string } | null;
  /** A link stored earlier that no longer passes: shown as plain text. */
  plainLink: string | null;
  /** What the editor starts from: empty text when absent. */
  draftGoalId: string;
  draftLink: string;
};

export type NotesDay = {
  date: string;
  /** "December 16, 2026" */
  heading: string;
  /** "Today", "Yesterday" or the weekday. */
  beside: string;
  entries: NotesEntry[];
};

export type NotesView = {
  /** "Today, December 16, 2026" */
  todayLine: string;
  entryCount: number;
  listCount: number;
  /** Scorecards that have active goals, each with them in rank order. */
  goalGroups: { scorecard: string; goals: NotesGoal[] }[];
  /** Newest day first; within a day the later entry first. */
  days: NotesDay[];
};

export type JournalEntryCheck = {
  text: string | null;
  link: string | null;
  /** The text brings up the support card. */
  worrying: boolean;
};

export type NotesCommands = {
  notes: { args: { today?: string }; value: NotesView };
  journalEntryCheck: { args: { text: string; link?: string }; value: JournalEntryCheck };
};
