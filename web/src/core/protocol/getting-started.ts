// Getting Started (core/views/getting_started.h): which form the page takes
// and its words, and a flow's step as the picks held in the page stand.
import type { GoalPicks } from './borrow';
import type { DateKey, ScorecardId } from './records';
import type { Reading } from './scores';

export type StartWelcome = {
  heading: string;
  lead: string;
  start: string;
  explore: string;
  time: string;
  example: string;
  stepsHeading: string;
  steps: { name: string; line: string }[];
  /** "You start with Healthy Me." */
  firstScorecard: string;
  /** " Add the other three whenever you are ready." */
  others: string;
  scorecardsLabel: string;
  scorecards: { id: ScorecardId; name: string; hue: string }[];
};

export type StartCard = {
  id: ScorecardId;
  name: string;
  question: string;
  hue: string;
  setUp: boolean;
  /** "Ready" or "Not set up yet" */
  chip: string;
  /** The scorecard's score, only once set up. */
  reading: Reading | null;
  counts: string;
  open: string;
  addGoal: string;
  addGoalLabel: string;
  /** Not set up: the blurb and what setting it up brings. */
  about: string;
  setUpButton: string;
  /** The first scorecard not set up. */
  primary: boolean;
};

export type StartAboutView = 'reflection' | 'profile' | 'personality';

export type StartHub = {
  heading: string;
  sub: string;
  progress: { setUp: number; ringLabel: string; middle: string; title: string; line: string; home: string };
  cardsHeading: string;
  cards: StartCard[];
  aboutHeading: string;
  about: { view: StartAboutView; title: string; line: string }[];
};

export type StartView = {
  form: 'welcome' | 'flow' | 'hub';
  /** The setup flow the route asks for, when its scorecard is not set up. */
  opening: ScorecardId | null;
  /** Names the plan in the flows' memory; a new plan has a new one. */
  planKey: string;
  /** The scorecards whose statements "Get to know me" shows. */
  knowMe: ScorecardId[];
  welcome: StartWelcome | null;
  hub: StartHub | null;
};

export type StartStepName = 'reflection' | 'knowme' | 'profile' | 'borrow' | 'rank';

export type StartFlowArgs = {
  scorecardId: ScorecardId;
  first: boolean;
  /** The step shown; left out, the core says where the flow starts. */
  step?: number | null;
  /** The step the flow's memory holds. */
  remembered?: number | null;
  picks: GoalPicks;
  order?: string[];
  orderTouched?: boolean;
  keepError?: boolean;
};

export type StartFlowView = {
  steps: { name: StartStepName; label: string }[];
  index: number;
  step: StartStepName;
  /** The person has no name yet: the first step's Continue stops for it. */
  nameMissing: boolean;
  memoryKey: string;
  scorecardName: string;
  hue: string;
  /** The scorecard's chip beside the dots. */
  chip: boolean;
  heading: string;
  sub: string;
  /** The Back button's accessible name. */
  back: string;
  status: { text: string; error: boolean; check: boolean } | null;
  skip: string | null;
  /** "Continue", or the finishing button's words. */
  next: string;
  finishes: boolean;
  freeSlots: number;
  activeAlready: number;
  /** The kept picks' keys in order. */
  ordered: string[];
  active: number;
  later: number;
  /** Whom the borrow step opens when nobody was opened yet. */
  firstPerson: string;
  empty: { title: string; line: string; button: string };
};

export type GettingStartedCommands = {
  gettingStarted: { args: { routeId?: string | null; today?: DateKey }; value: StartView };
  startFlow: { args: StartFlowArgs & { today?: DateKey }; value: StartFlowView };
};
