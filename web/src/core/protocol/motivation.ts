// The Motivation page in one answer (core/views/motivation.h), and the check
// of a keepsake as typed before it is saved.
import type { DateKey, FaceName, ScorecardId } from './records';

export type KeepsakeKind = 'quote' | 'link' | 'note';

export type MotivationText = {
  /** Trimmed; empty when none. */
  value: string;
  /** The vocabulary's explanation, shown while empty. */
  hint: string;
  examples: string[];
};

export type MotivationGoal = {
  goalId: string;
  name: string;
  why: string;
  /** "my why for {name}" */
  whyLabel: string;
  scorecardId: ScorecardId;
  scorecardName: string;
  hue: string;
  /** None while the goal's view is this week so far. */
  score: number | null;
  face: FaceName;
};

export type MotivationScorecard = {
  id: ScorecardId;
  name: string;
  blurb: string;
  hue: string;
  /** Offers "Add a goal". */
  noActiveGoal: boolean;
  /** No active goal, or all of them lifted above: the line that says so. */
  empty: string | null;
  /** Some lifted above: the line that says how many. */
  lifted: string | null;
  goals: MotivationGoal[];
};

export type KeepsakeRow = {
  id: string;
  kind: KeepsakeKind;
  kindName: string;
  text: string;
  /** The address to open; only when the link rule takes it. */
  href: string | null;
  /** The link's label, or the stored address shown as plain text. */
  linkLabel: string | null;
};

export type MotivationView = {
  mission: MotivationText;
  vision: MotivationText;
  whysTitle: string;
  /** Goals that had a hard stretch, lowest score first. */
  hardStretch: MotivationGoal[];
  scorecards: MotivationScorecard[];
  keepsakes: KeepsakeRow[];
};

export type KeepsakeCheck = {
  problem: string | null;
  /** The box to mark: "link" or "text". */
  field: 'link' | 'text' | null;
  /** What addMotivation takes; null with a problem. */
  input: { kind: KeepsakeKind; text: string; link?: string } | null;
};

export type MotivationCommands = {
  /** The Motivation page in one answer. */
  motivation: { args: { today?: DateKey }; value: MotivationView };
  /** What "Save keepsake" may save, or the sentence why not. */
  keepsakeCheck: { args: { kind: KeepsakeKind; text: string; link?: string }; value: KeepsakeCheck };
};
