// The About me sections (core/api/about_me_commands.cpp): For My Eyes Only,
// Get to know me, the deeper statements and My profile, each a view of the
// open plan, and the readings of the answers other steps share.
import type { ScorecardId } from './records';

export type AboutMePrompt =
  | { id: string; text: string; kind: 'text'; answer: string; worrying: boolean }
  | { id: string; text: string; kind: 'slider'; ends: [string, string]; value: number | null };

export type GoalLineBox = {
  /** short-1 ... long-4 */
  id: string;
  /** "Short-term goal 2" */
  label: string;
  placeholder: string;
  text: string;
  worrying: boolean;
};

export type ForMyEyesOnlyView = {
  /** As typed. */
  name: string;
  /** The trimmed name is empty. */
  nameBlank: boolean;
  mood: number | null;
  /** The reflection groups in order, each with its prompts. */
  groups: { name: string; subtitle: string; prompts: AboutMePrompt[] }[];
  /** Short-term, then long-term; `lines` are the boxes to show. */
  goalLists: { term: 'short' | 'long'; title: string; hint: string; lines: GoalLineBox[] }[];
  mission: string;
  missionWorrying: boolean;
  /** The three examples of `missionPage`; `pressed` when it is the mission. */
  missionExamples: { text: string; pressed: boolean }[];
  missionPage: number;
  /** The page "Show other examples" shows. */
  nextMissionPage: number;
  vision: string;
  visionWorrying: boolean;
  visionExamples: { title: string; text: string; pressed: boolean }[];
};

export type StatementTile = {
  scorecardId: ScorecardId;
  name: string;
  /** "{question} Tap how much you agree with each line." */
  line: string;
  answered: number;
  total: number;
  /** "3 of 10 answered" */
  count: string;
  statements: { id: string; text: string; value: number | null }[];
};

export type GetToKnowMeView = {
  tiles: StatementTile[];
  showStyle: boolean;
  /** Empty unless asked for. */
  style: { id: string; text: string; ends: [string, string]; value: number | null }[];
  deeperAnswered: number;
  /** "Optional. About three minutes.", "{p} of 20 answered so far." or "Done. ..." */
  deeperStatus: string;
};

export type DeeperView = {
  answered: number;
  /** "{p} of 20 answered" */
  count: string;
  sourceNote: string;
  /** `answer` 1 to 5 as stored; `scale` where the agree scale shows it. */
  items: { id: string; text: string; answer: number | null; scale: number | null }[];
  /** The answer stored for each of the agree scale's five stops, -10 to 10. */
  answerOfStop: number[];
  /** Some trait has a level. */
  anyLevel: boolean;
  traits: {
    key: string;
    name: string;
    /** The two poles, the low one first. */
    ends: [string, string];
    level: TraitLevel | null;
    /** The bar's marker, percent from the left; null while waiting. */
    place: number | null;
    /** The bar for assistive technology. */
    described: string;
    sentence: string;
    /** "3 of 4 answered so far."; empty with a level. */
    waiting: string;
  }[];
};

export type ProfileView = {
  /** Trimmed. */
  name: string;
  /** The name, or "Your name goes here". */
  heading: string;
  letter: string;
  photo: string | null;
  photoAlt: string;
  photoButton: string;
  styleLine: string;
  styleAnswered: boolean;
  /** Trimmed; empty shows `missionEmpty`. */
  mission: string;
  missionEmpty: string;
  vision: string;
  visionEmpty: string;
  focus: { tag: string; words: string }[];
  /** The line after the chips, or the empty text without any. */
  focusNote: string;
  shortLines: string[];
  longLines: string[];
  goalsEmpty: string;
  /** Only traits with a level. */
  traits: { name: string; sentence: string }[];
};

export type TraitLevel = 'low' | 'middle' | 'high';
export type TraitReading = { trait: string; mean: number | null; level: TraitLevel | null; answered: number };
export type GoalLine = { id: string; text: string; term: 'short' | 'long' };

export type AboutMeCommands = {
  forMyEyesOnly: { args: { missionPage?: number }; value: ForMyEyesOnlyView };
  /** `style` adds the style questions and the deeper disclosure's status. */
  getToKnowMe: { args: { scorecardIds: ScorecardId[]; style?: boolean }; value: GetToKnowMeView };
  deeperStatements: { args: Record<string, never>; value: DeeperView };
  myProfile: { args: Record<string, never>; value: ProfileView };
  /** Five readings: open, organized, outgoing, warm, steady. */
  readTraits: { args: Record<string, never>; value: TraitReading[] };
  /** Up to three tags, lowest average first; over all four scorecards when none are named. */
  focusTags: { args: { scorecardIds?: ScorecardId[] }; value: string[] };
  styleSentences: { args: Record<string, never>; value: string[] };
  /** The filled lines, trimmed, short-term first. */
  goalLinesOf: { args: Record<string, never>; value: GoalLine[] };
};
