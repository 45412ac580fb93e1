// The goal library, example people and the example plan (core/content).
import type { DateKey, GoalDraft, MeasureSpec, Plan, Rhythm, ScorecardId } from './records';

/** A ready-made goal: a goal draft plus its id and one or two topic tags, the main one first. */
export type LibraryGoal = {
  id: string;
  scorecardId: ScorecardId;
  area: string;
  name: string;
  want: string;
  why: string;
  weeks: number;
  rhythm: Rhythm;
  /** The first is the goal's headline way to know. */
  measures: MeasureSpec[];
  firstAction: string;
  tags: string[];
};

export type TopicTag = { tag: string; scorecardId: ScorecardId; name: string; ideas: string[] };

export type Persona = {
  id: string;
  scorecardId: ScorecardId;
  name: string;
  blurb: string;
  /** Library ids in display order. */
  goalIds: string[];
  tags: string[];
};

/** A private reflection question; sliders have two end words. */
export type ReflectionPrompt = {
  id: string;
  section: string;
  text: string;
  kind: 'text' | 'slider';
  ends?: [string, string];
};

/** Fixed questions and examples; their ids are keys in stored plans. */
export type QuestionSets = {
  prompts: ReflectionPrompt[];
  /** In the order of their first prompt. */
  sections: { name: string; subtitle: string }[];
  /** Ten per scorecard, scorecard by scorecard; answered from -10 to 10. */
  statements: { id: string; scorecardId: ScorecardId; text: string; tag: string }[];
  /** Negative answers lean to the first end; low and high are [firm, leaning]. */
  style: {
    id: string;
    text: string;
    ends: [string, string];
    low: [string, string];
    middle: string;
    high: [string, string];
  }[];
  traits: {
    key: string;
    name: string;
    poles: [string, string];
    high: string;
    middle: string;
    low: string;
  }[];
  /** Answered 1 to 5; `reverse` when agreeing means the trait's low end. */
  items: { id: string; trait: string; text: string; reverse: boolean }[];
  sourceNote: string;
  missions: string[];
  visions: { title: string; text: string }[];
  worryingPhrases: string[];
};

export type ContentCommands = {
  /** In library order; only one scorecard's when `scorecardId` is given. */
  goalLibrary: { args: { scorecardId?: ScorecardId }; value: LibraryGoal[] };
  libraryGoal: { args: { id: string }; value: LibraryGoal | null };
  /** The library goal as the draft "Add to my plan" saves, with `libraryId` set. */
  libraryDraft: { args: { id: string }; value: GoalDraft | null };
  /** In tag order, scorecard by scorecard. */
  topicTags: { args: { scorecardId?: ScorecardId }; value: TopicTag[] };
  /** A tag without a name shows with a capital first letter. */
  tagName: { args: { tag: string }; value: string };
  /** Three first-step ideas; none for an unknown tag. */
  tagIdeas: { args: { tag: string }; value: string[] };
  examplePeople: { args: { scorecardId?: ScorecardId }; value: Persona[] };
  examplePerson: { args: { id: string }; value: Persona | null };
  /** Jordan's example plan dated around today (the core's today when absent). */
  examplePlan: { args: { today?: DateKey }; value: Plan };
  /** Builds the example plan and keeps it as the open plan. */
  openExamplePlan: { args: { today?: DateKey }; value: null };
  questionSets: { args: Record<string, never>; value: QuestionSets };
  /** True when a written answer holds a phrase that brings up the support card, in any capitals. */
  mentionsWorry: { args: { text: string }; value: boolean };
};
