// Every message between the page and the core, typed once, one file per
// domain as the core's commands are (core/api/*_commands.cpp); a test holds
// these types to the commands the core answers (./command-names.test.ts).
// The core answers `{"ok": true, "value": ...}` or `{"ok": false, "error": "A sentence."}`.
import type { PlanCommands } from './plan';
import type { TimeCommands } from './time';
import type { ScoreCommands } from './scores';
import type { StoreCommands } from './store';
import type { ContentCommands } from './content';
import type { WordingCommands } from './wording';
import type { HomeCommands } from './home';
import type { ScorecardCommands } from './scorecard';
import type { CheckInCommands } from './check-in';
import type { GoalCommands } from './goal';
import type { LinkCommands } from './links';
import type { FrameCommands } from './frame';
import type { DisplayCommands } from './displays';
import type { KeepingCommands } from './keeping';
import type { CoachingCommands } from './coaching';
import type { BoundaryCommands } from './boundary';
import type { DraftingCommands } from './drafting';
import type { StartCommands } from './start';
import type { ReportsCommands } from './reports';
import type { MotivationCommands } from './motivation';
import type { ConnectionsCommands } from './connections';
import type { ReviewCommands } from './review';
import type { ReviewStepsCommands } from './review-steps';
import type { ListCommands } from './lists';
import type { MeDoCommands } from './me-dos';
import type { NotesCommands } from './notes';
import type { FilesCommands } from './files';
import type { HistoryCommands } from './history';
import type { GettingStartedCommands } from './getting-started';
import type { StartStepsCommands } from './start-steps';
import type { BorrowCommands } from './borrow';
import type { SettingsCommands } from './settings';
import type { AboutMeCommands } from './about-me';

export type * from './records';
export type * from './plan';
export type * from './time';
export type * from './scores';
export type * from './store';
export type * from './content';
export type * from './wording';
export type * from './home';
export type * from './scorecard';
export type * from './check-in';
export type * from './goal';
export type * from './links';
export type * from './frame';
export type * from './displays';
export type * from './keeping';
export type * from './coaching';
export type * from './boundary';
export type * from './drafting';
export type * from './start';
export type * from './reports';
export type * from './motivation';
export type * from './connections';
export type * from './review';
export type * from './review-steps';
export type * from './lists';
export type * from './me-dos';
export type * from './notes';
export type * from './files';
export type * from './history';
export type * from './getting-started';
export type * from './start-steps';
export type * from './borrow';
export type * from './settings';
export type * from './about-me';

export type Commands = PlanCommands &
  TimeCommands &
  ScoreCommands &
  StoreCommands &
  ContentCommands &
  WordingCommands &
  HomeCommands &
  ScorecardCommands &
  CheckInCommands &
  GoalCommands &
  LinkCommands &
  FrameCommands &
  DisplayCommands &
  KeepingCommands &
  CoachingCommands &
  DraftingCommands &
  ReviewCommands &
  ReviewStepsCommands &
  ListCommands &
  MeDoCommands &
  BoundaryCommands &
  NotesCommands &
  Omit<FilesCommands, FileTextCommandName> &
  HistoryCommands &
  ReportsCommands &
  MotivationCommands &
  ConnectionsCommands &
  GettingStartedCommands &
  StartStepsCommands &
  BorrowCommands &
  SettingsCommands &
  AboutMeCommands;

export type CommandName = keyof Commands;

/** Commands that take one large text attached beside the request (`callWithText`). */
export type TextCommands = StartCommands & Pick<FilesCommands, FileTextCommandName>;
/** Plan files: the chosen file's text goes attached. */
type FileTextCommandName = 'readPlanFile';
export type TextCommandName = keyof TextCommands;
export type ArgsOf<C extends CommandName> = Commands[C]['args'];
export type ValueOf<C extends CommandName> = Commands[C]['value'];

export type Request<C extends CommandName = CommandName> = { command: C; args: ArgsOf<C> };

export type Result<T> = { ok: true; value: T } | { ok: false; error: string };
