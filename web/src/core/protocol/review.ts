// The approvals page ("Ovrin") and the weekly review, each in one answer:
// every word, face and choice they show comes from the core.
import type { Change, DateKey, FaceName, Hue, ProposalKind, ScorecardId, WeekKey } from './records';

/** A step of a vital few batch on a card. */
export type VitalStepRow = { item: string; goalLine: string; face: FaceName };

export type CardOption = {
  id: string;
  label: string;
  /** What approving it would do, one sentence. */
  effect: string;
  /** The good toast after approval; empty for none. */
  done: string;
  changesPlan: boolean;
  /** The proposal's own first choice. */
  suggested: boolean;
  /** Approving it opens the check-in dialog for every due measure. */
  opensCheckIn: boolean;
  steps: VitalStepRow[];
};

export type ProposalIcon = 'clipboardCheck' | 'route' | 'checklist' | 'scales' | 'calendarCheck' | 'circleCheck' | 'sprout';

/** A proposal as its card shows it; only the options that still fit. */
export type ProposalCardView = {
  id: string;
  kind: ProposalKind;
  kindLabel: string;
  icon: ProposalIcon;
  /** "Proposed yesterday", "Proposed Dec 1"; null when raised today. */
  proposed: string | null;
  title: string;
  reason: string;
  goal: { score: number | null; paceText: string; daysLeftText: string; why: string | null } | null;
  balance: { scorecardId: ScorecardId; name: string; score: number | null; hue: Hue }[];
  options: CardOption[];
  /** More than one option: radio choices titled "Choose one". */
  choose: boolean;
  /** One option that changes the plan: its effect after "If you approve". */
  ifYouApprove: boolean;
  approveLabel: string;
};

export type ApprovalsView = {
  approveAll: { title: string; text: string } | null;
  waitingHeading: boolean;
  headingLevel: 2 | 3;
  primaryId: string | null;
  cards: ProposalCardView[];
  /** "Check in" or "Get started", when nothing waits. */
  emptyAction: string;
  earlier: { id: string; approved: boolean; title: string; line: string; chip: string }[];
};

export type Standing = {
  score: number | null;
  previous: number | null;
  change: number | null;
  series: (number | null)[];
};

export type ReviewGoalRow = {
  goalId: string;
  name: string;
  scorecardId: ScorecardId;
  scorecardName: string;
  standing: Standing;
  face: FaceName;
  faceWord: string;
  scoreText: string | null;
  paceText: string;
  why: string | null;
  openSpoken: string;
};

export type ReviewStep = {
  item: string;
  goalLine: string;
  face: FaceName;
  motivation: string | null;
  inMeDos: boolean;
  change: Change;
};

export type ReviewView = {
  thisWeek: WeekKey;
  week: WeekKey;
  range: string;
  weekLabels: string[];
  hasHistory: boolean;
  done: boolean;
  line: string;
  doneLine: string;
  emptyAction: string;
  doneText: string;
  overall: Standing;
  overallFace: FaceName;
  overallScoreText: string;
  overallLabel: string;
  summary: string;
  scorecardsLine: string;
  scorecards: {
    id: ScorecardId;
    name: string;
    hue: Hue;
    standing: Standing;
    face: FaceName;
    status: string;
    spoken: string;
  }[];
  slipped: ReviewGoalRow[];
  quiet: { goalId: string; name: string; scorecardName: string; measureId: string; checkInSpoken: string }[];
  cards: ProposalCardView[];
  next: {
    proposalId: string | null;
    steps: ReviewStep[];
    /** Steps not yet Me Dos. */
    fresh: number;
    /** The add button's words for 0, 1, ... ticked steps. */
    addLabels: string[];
  };
};

export type ReviewCommands = {
  approvals: { args: { today?: DateKey }; value: ApprovalsView };
  review: { args: { today?: DateKey }; value: ReviewView };
};
