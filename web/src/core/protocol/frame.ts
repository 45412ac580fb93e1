// What the frame shows around every page, decided by the core.
import type { Hue, ScorecardId } from './records';

/** A scorecard as this plan names and colours it. */
export type ResolvedScorecard = {
  id: ScorecardId;
  name: string;
  businessName: string;
  question: string;
  areas: string[];
  blurb: string;
  hue: Hue;
  /** The hue the scorecard has when the plan leaves it as shipped. */
  builtInHue: Hue;
  /** The plan has changed it. */
  custom: boolean;
};

export type FramePerson = {
  /** The avatar: the name's first letter in capitals, "M" for no name. */
  letter: string;
  /** The profile's name, trimmed, or "My plan". */
  name: string;
  points: number;
  /** "1,251 points" */
  pointsText: string;
};

export type FrameFacts = {
  person: FramePerson;
  /** Proposals waiting in Ovrin. */
  waiting: number;
  /** The four, in scorecard order. */
  scorecards: ResolvedScorecard[];
};

export type FrameCommands = {
  frame: { args: Record<string, never>; value: FrameFacts };
};
