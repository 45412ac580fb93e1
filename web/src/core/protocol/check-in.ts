// The check-in dialog's list and rows (core/views/check_in.h).
import type { DateKey, MeasureKind } from './records';

export type CheckInListState = 'ready' | 'anyway' | 'gone' | 'noGoals' | 'nothingDue';

export type CheckInRow = {
  measureId: string;
  kind: MeasureKind;
  label: string;
  /** The unit printed beside a field: "dollars" for money. */
  unit: string;
  money: boolean;
  /** The week so far (for a thing not yet done, with the days left). */
  status: string;
  /** The latest reading of a number on the move. */
  latest: number | null;
  /** "From 90 to 80 kg. Last reading on Dec 1." for a number on the move. */
  phrase: string | null;
  /** "Today: 3,500 steps" for a daily running total with check-ins on the chosen day. */
  dayTotal: string | null;
  /** Set while the chosen day is before the goal's start: nothing may be saved. */
  startsLater: string | null;
  /** A one-time thing already done. */
  done: boolean;
  /** Whether a value below zero may be saved (only a reading). */
  negative: boolean;
  quick: { value: number; text: string; spoken: string }[];
};

export type CheckInRows = {
  today: DateKey;
  /** "Tuesday, Dec 15" */
  heading: string;
  /** The earliest day a check-in may be dated. */
  earliest: DateKey;
  /** The chosen day, moved into the allowed range. */
  day: { key: DateKey; phrase: string; savedEarlier: string | null };
  faces: { level: number; word: string; value: number }[];
  groups: { goalId: string; goalName: string; scorecardName: string; rows: CheckInRow[] }[];
};

export type CheckInCommands = {
  /** Which measures the check-in dialog shows, asked once when it opens. */
  checkInList: {
    args: { measureId?: string | null; anyway?: boolean; today?: DateKey };
    value: { mode: 'single' | 'all'; state: CheckInListState; measureIds: string[] };
  };
  /** How each measure reads for the chosen day; measures no longer in the plan are left out. */
  checkInRows: { args: { measureIds: string[]; day?: DateKey; today?: DateKey }; value: CheckInRows };
};
