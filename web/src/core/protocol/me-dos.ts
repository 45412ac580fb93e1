// The Me Dos page and the Me Do form (core/views/me_dos.h, me_do_form.h).
import type { DateKey, ScorecardId } from './records';

export type MeDoReasonKey = 'overdue' | 'dueToday' | 'dueSoon' | 'helpsBehindGoal' | 'highPriority';

export type MeDoRow = {
  meDoId: string;
  item: string;
  done: boolean;
  /** "Due ", read before the day but not shown; null without a due date or when done. */
  dueHidden: string | null;
  /** "Today", "Jan 5", "Any time", "Done today", "Done" */
  when: string;
  priority: string;
  reason: { key: MeDoReasonKey; label: string } | null;
  scorecards: { id: ScorecardId; name: string; hue: string }[];
  /** Only while the goal exists. */
  goalId: string | null;
  goalName: string | null;
  motivation: string | null;
};

export type FilterChip = { id: ScorecardId | null; name: string; hue: string; count: number | null; pressed: boolean };

export type MeDoPanel = { rows: MeDoRow[]; empty: string; showAll: boolean; chips: FilterChip[] };

export type MeDoLine = { meDoId: string; item: string; done: boolean; detail: string };

export type ActionLine = {
  actionId: string;
  text: string;
  goalId: string;
  goalName: string;
  habit: boolean;
  done: boolean;
  /** A day still to come: a locked mark instead of a checkbox. */
  locked: boolean;
  /** The day a tick records. */
  tickDay: DateKey | null;
};

export type WeekDay = {
  day: DateKey;
  label: string;
  weekday: string;
  date: string;
  today: boolean;
  progress: string | null;
  nothing: boolean;
  meDos: MeDoLine[];
  actions: ActionLine[];
};

export type MeDoWeek = { empty: boolean; carried: MeDoLine[]; days: WeekDay[]; anyTime: MeDoLine[]; weekly: ActionLine[] };

export type MeDosView = {
  any: boolean;
  hasWeekActions: boolean;
  filter: ScorecardId | null;
  filterName: string | null;
  showToDo: string;
  showDone: string;
  toDo: MeDoPanel;
  done: MeDoPanel;
  week: MeDoWeek;
};

export type MeDoGoalOption = { goalId: string; name: string; scorecardId: ScorecardId };

export type MeDoFormView = {
  editing: boolean;
  meDoId: string | null;
  title: string;
  sub: string;
  fields: {
    item: string;
    description: string;
    start: string;
    due: string;
    priority: number;
    scorecards: ScorecardId[];
    goalId: string;
    motivation: string;
    ifNot: string;
  };
  /** " (Perspective)" while business terms are on. */
  scorecardTerm: string | null;
  inactiveGoal: MeDoGoalOption | null;
  goalGroups: { scorecardId: ScorecardId; name: string; goals: MeDoGoalOption[] }[];
  noGoals: string | null;
};

export type TickedPlace = { meDoId: string; place: number };

export type MeDoCommands = {
  meDos: { args: { filter?: ScorecardId | null; ticked?: TickedPlace[]; today?: DateKey }; value: MeDosView };
  meDoForm: { args: { meDoId?: string; today?: DateKey }; value: MeDoFormView };
  /** Each field's problem, null when none. */
  meDoFormCheck: { args: { item: string; start?: string; due?: string }; value: { item: string | null; due: string | null } };
};
