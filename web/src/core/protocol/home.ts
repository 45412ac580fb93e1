// Home and the plans page, each in one answer built by its view
// (core/views/home.h, core/views/plans.h).
import type { DateKey, ScorecardId } from './records';
import type { Reading } from './scores';

export type HomeScorecard = {
  id: ScorecardId;
  name: string;
  businessName: string;
  question: string;
  hue: string;
  /** No active goal of its own and none shown here through `alsoIn`: an invitation. */
  empty: boolean;
  /** "Set up Healthy Me" */
  setUp: string;
  /** "Healthy Me, last 12 weeks" */
  sparkLabel: string;
  reading: Reading;
};

export type HomeToDo = {
  meDoId: string;
  item: string;
  done: boolean;
  motivation: string | null;
  /** "Due today", "Due tomorrow", "Due Jan 5"; null without a due date. */
  due: string | null;
  /** The reason's label, except for "Due today" (which the due label says). */
  chip: string | null;
};

export type HomeView = {
  today: DateKey;
  /** "Tuesday, Dec 15" */
  date: string;
  greeting: string;
  hasActiveGoal: boolean;
  plan: { title: string; subtitle: string; reading: Reading };
  balance: {
    title: string;
    items: { id: ScorecardId; name: string; hue: string; score: number | null }[];
    /** The scorecards are 25 or more points apart (completed weeks only). */
    apart: boolean;
    line: string | null;
  };
  /** The floor all four sparklines share, so their heights compare. */
  sparkFloor: number;
  scorecards: HomeScorecard[];
  /** The first five, most urgent first. */
  toDo: { any: boolean; empty: string; add: string; items: HomeToDo[] };
  inAction: {
    empty: string;
    streak: string;
    /** The goal with the longest run of Good weeks; `text` follows its name. */
    goalStreak: { name: string; text: string } | null;
    /** Every due check-in of the active goals, in goal order. */
    due: { measureId: string; label: string; goalName: string }[];
    habits: { actionId: string; text: string; done: boolean; rhythm: string; goalName: string }[];
  };
  focus: {
    empty: string;
    whyTerm: string;
    goals: { goalId: string; name: string; why: string; reading: Reading }[];
    /** "2 proposals" while some wait; null otherwise. */
    proposals: string | null;
  };
  profile: {
    name: string;
    initial: string;
    photo: string | null;
    points: string;
    missionTerm: string;
    mission: string;
  };
};

export type PlansView = {
  businessTerms: boolean;
  /** The desk form's line under the title. */
  intro: string;
  /** "Top goals by rank" */
  topGoals: string;
  scorecards: {
    id: ScorecardId;
    name: string;
    businessName: string;
    hue: string;
    question: string;
    areas: string[];
    /** No active goal here, its own or through `alsoIn`. */
    empty: boolean;
    reading: Reading;
    goals: { goalId: string; name: string; reading: Reading }[];
    /** The text shown without active goals. */
    none: string;
    /** "2 of 6 goals active" */
    count: string;
    /** The desk tile's line without a ranked goal. */
    deskNone: string;
  }[];
};

export type HomeCommands = {
  /** Home in one answer; Me Dos in `ticked` rank as if still open. */
  home: { args: { today?: DateKey; ticked?: string[] }; value: HomeView };
  /** The plans page: each scorecard with its first three ranked active goals. */
  plans: { args: { today?: DateKey }; value: PlansView };
};
