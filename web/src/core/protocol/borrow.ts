// Borrowing goals and ranking them while a scorecard is set up
// (core/api/borrow_commands.cpp). The flow on the page holds the picks and
// hands them in as they stand; the core says what the steps show.
import type { DateKey, GoalDraft, ScorecardId } from './records';
import type { ScorecardAnnouncements } from './scorecard';

/** One goal under consideration in a flow, keyed by `key`. */
export type GoalPick = {
  /** The library id, or "own:" and the goal line's id ("own:short-2"). */
  key: string;
  /** The goal as it will be saved; the rank step may change its why and its first target. */
  draft: GoalDraft;
  /** The library goal's tags; none for an own goal. */
  tags: string[];
  source: 'library' | 'own';
  /** Own goals: the goal line's text when it was turned into a goal. */
  line?: string;
  kept: boolean;
  /** 1 to 5: "How much does this fit me?" */
  rating?: number;
  /** Order of first touch within the flow. */
  seq: number;
};

/** The flow's picks by key. */
export type GoalPicks = Record<string, GoalPick>;

/** What a touch changes of a pick. */
export type PickChanges = { kept?: boolean; rating?: number };

/** One pick's changed why, or its first way to know's new target. */
export type PickEdit = { why: string } | { target: number };

export type BorrowWords = {
  groupLabel: string;
  /** "Example people for {scorecard}" */
  hiddenHeading: string;
  suggested: string;
  seen: string;
  matchesLead: string;
  wantLabel: string;
  fitQuestion: string;
  /** The FacePicker's words, 1 to 5. */
  fitWords: string[];
  ownHeading: string;
  emptyTitle: string;
  emptyText: string;
  writeLines: string;
  turn: string;
};

export type BorrowPerson = {
  id: string;
  letter: string;
  name: string;
  blurb: string;
  open: boolean;
  /** The suggestion, while not open. */
  suggested: boolean;
  kept: number;
  /** "{n} kept" when n > 0 */
  keptText: string | null;
  /** Opened before, nothing kept, not open now. */
  seen: boolean;
  /** The blurb, then " Suggested next." and " {n} kept." */
  description: string;
};

export type BorrowCard = {
  /** The pick, or the one to create on the first touch (its seq is the next one). */
  pick: GoalPick;
  /** The flow holds this pick. */
  touched: boolean;
  /** Counts as kept. */
  kept: boolean;
  area: string;
  name: string;
  caption: string | null;
  want: string;
  /** "{label}: {phrase}" */
  measure: string;
  evaluate: string;
  fitLabel: string;
  /** "Keep" or "Kept" */
  keep: string;
};

export type BorrowLineRow = {
  lineId: string;
  /** The pick the line becomes: "own:{lineId}". */
  key: string;
  text: string;
  /** "In the next few months" or "In the next few years" */
  term: string;
  error: string | null;
};

export type BorrowView = {
  words: BorrowWords;
  people: BorrowPerson[];
  suggestion: string | null;
  open: { id: string; heading: string; line: string; matches: string[]; cards: BorrowCard[] } | null;
  own: { line: string; empty: boolean; rows: BorrowLineRow[]; cards: BorrowCard[] };
  /** The seq a pick created now takes. */
  nextSeq: number;
};

export type TargetEditorView = {
  mode: 'doneOrNot' | 'feeling' | 'number';
  /** "My target for {name}" */
  label: string;
  /** Done or not: the sentence shown in place of a number. */
  text: string;
  /** A feeling: the face shown, 1 to 5. */
  face: number;
  minimum: number;
  maximum: number;
  step: number;
  unit: string;
  hint: string;
};

export type RankRow = {
  key: string;
  name: string;
  measure: string;
  active: boolean;
  rank: number | null;
  /** "Rank 5" or "Later" */
  rankLabel: string;
  dragLabel: string;
  upLabel: string;
  downLabel: string;
  why: string;
  /** "No why yet": active rows with a blank why. */
  noWhy: string | null;
  /** Active rows with a way to know. */
  target: TargetEditorView | null;
};

export type RankView = {
  notice: { strong: string; rest: string } | null;
  help: string;
  listLabel: string;
  rows: RankRow[];
  /** The index of the first Later row. */
  laterFrom: number | null;
  laterTitle: string;
  laterText: string;
  note: string;
  toggle: string;
  whyPlaceholder: string;
  whyHint: string;
  /** "{a} active, {l} in Later" */
  status: string;
  /** Templates with {goal}, {n} and {m}, as the scorecard page's ranking. */
  announce: ScorecardAnnouncements;
};

/** What the flow needs of its picks. */
export type BorrowFlowFacts = {
  scorecardName: string;
  /** The ordered kept list: rating first (none counts as 3), then first touch; the person's order once they moved anything. */
  kept: GoalPick[];
  /** max(0, 6 − active goals) */
  freeSlots: number;
  activeGoals: number;
  /** "{k} kept" */
  borrowStatus: string;
  keepError: string;
  /** "{a} active, {l} in Later" */
  rankStatus: string;
  /** The rank step's line under its heading. */
  rankSubLine: string;
  /** Whom the borrow step opens when it is reached with nobody opened. */
  firstPerson: string;
};

export type TargetChange = {
  /** The number may be saved into the pick. */
  saves: boolean;
  /** The target the way to know takes (the saved one when it does not save). */
  target: number;
  alert: string | null;
  hint: string;
};

export type BorrowCommands = {
  /** The borrow step, from the flow's picks and people. */
  borrowStep: {
    args: {
      scorecardId: ScorecardId;
      picks: GoalPicks;
      opened: string[];
      openId?: string | null;
      failedLines?: string[];
      today?: DateKey;
    };
    value: BorrowView;
  };
  /** A goal line read into a pick (not kept, numbered `seq`), or the row's error. */
  turnGoalLine: {
    args: { scorecardId: ScorecardId; lineId: string; seq: number; today?: DateKey };
    value: { pick: GoalPick | null; error: string | null };
  };
  /** The flow's kept list in order, the free slots and the foot's words. */
  borrowFlow: {
    args: { scorecardId: ScorecardId; picks: GoalPicks; order?: string[]; orderTouched?: boolean; today?: DateKey };
    value: BorrowFlowFacts;
  };
  /** The ranking list of the kept picks in order. */
  rankList: {
    args: { scorecardName: string; picks: GoalPick[]; freeSlots: number; activeGoals: number; today?: DateKey };
    value: RankView;
  };
  /** A number (or a feeling's face) chosen for the draft's first way to know. */
  targetChange: {
    args: { draft: GoalDraft; target?: number; face?: number; today?: DateKey };
    value: TargetChange;
  };
};
