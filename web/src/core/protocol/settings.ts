// Settings and the ready-made goals page (core/api/settings_commands.cpp):
// the points, the scorecard editor's cards and area edits, and the goal
// library to browse and search.
import type { Hue, ScorecardId } from './records';

export type SettingsPointsLine = {
  id: string;
  reason: string;
  /** "Today", "Yesterday" or a short date. */
  day: string;
  /** "+2", "0", "-1" */
  amount: string;
};

export type SettingsPoints = {
  /** "1,204" */
  total: string;
  /** "point so far" for exactly 1, else "points so far". */
  totalWord: string;
  /** Said instead of the list when there are no entries; empty otherwise. */
  empty: string;
  /** "Latest" for one line, "Latest {n}" for more. */
  latestLabel: string;
  /** Newest first: at most 10, or 5 in the compact form. */
  latest: SettingsPointsLine[];
};

export type SettingsScorecard = {
  id: ScorecardId;
  name: string;
  question: string;
  areas: string[];
  hue: Hue;
  /** Changed from the built-in scorecard. */
  custom: boolean;
  builtInName: string;
  builtInQuestion: string;
  builtInAreas: string[];
  builtInHue: Hue;
  /** "Built in: Healthy Me. Classic scorecards call this side the ... perspective." */
  nameHint: string;
  /** "Back to Healthy Me" */
  backLabel: string;
};

export type SettingsView = {
  points: SettingsPoints;
  /** In the fixed order. */
  scorecards: SettingsScorecard[];
  /** The eight colours in the order offered, with their words. */
  hues: { hue: Hue; word: string }[];
};

/** What an area added or removed comes to: the areas to save, a refusal to say, or nothing. */
export type ScorecardAreaEdit = { areas: string[] } | { refusal: string } | null;

export type CommunityGoal = {
  /** The library goal's id. */
  id: string;
  scorecardId: ScorecardId;
  hue: Hue;
  /** The first way to know's target, without an end date. */
  target: string;
  area: string;
  name: string;
  want: string;
  /** A goal of the plan was made from it. */
  inPlan: boolean;
  /** "Added to Healthy Me" */
  toast: string;
  /** The toast when the store put it under Later. */
  toastLater: string;
};

export type CommunityView = {
  chips: { value: 'all' | ScorecardId; label: string; pressed: boolean }[];
  /** Scorecards with goals to show, in the fixed order; the heading is empty when one is chosen. */
  groups: { scorecardId: ScorecardId; heading: string; goals: CommunityGoal[] }[];
  /** With emptyText, when no goal is shown; empty otherwise. */
  emptyTitle: string;
  emptyText: string;
};

export type SettingsCommands = {
  settings: { args: { compact?: boolean }; value: SettingsView };
  community: { args: { scorecardId?: ScorecardId; query?: string }; value: CommunityView };
  /** Never changes the plan: the page saves the areas with setScorecard. */
  scorecardAreas: {
    args: { scorecardId: ScorecardId; add?: string; remove?: string };
    value: ScorecardAreaEdit;
  };
};
