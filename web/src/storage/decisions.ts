// Decisions about keeping the plan that belong in the core and wait for
// commands there. Each is a pure function of plain facts, so moving one behind
// a core command changes its caller by a line.
import type { Plan } from '../core/protocol';
import { isBlankPlan, isRealPlan, lineageOf } from './plan-facts';

/** The marker of an embedded plan: "{lineage}.{updatedAt}". */
export function seedMarker(plan: Plan): string {
  return `${lineageOf(plan)}.${plan.updatedAt}`;
}

export type StartupPlan =
  | { put: 'stored' | 'example' }
  | { put: 'embedded' }
  | { put: 'stored'; ask: 'seed' };

/** Which plan start-up shows, given what storage and the page hold. */
export function startupPlan(stored: Plan | null, embedded: Plan | null, markerSeen: boolean): StartupPlan {
  if (embedded === null) return { put: stored ? 'stored' : 'example' };
  if (!isRealPlan(stored)) return { put: 'embedded' };
  const notNewer = lineageOf(embedded) === lineageOf(stored) && embedded.updatedAt <= stored.updatedAt;
  if (markerSeen || notNewer) return { put: 'stored' };
  return { put: 'stored', ask: 'seed' };
}

/** The kept plan after a plan was written or read. */
export function keptAfter(kept: Plan | null, plan: Plan): Plan | null {
  if (isRealPlan(plan)) return plan;
  if (kept !== null && lineageOf(kept) === lineageOf(plan)) return null;
  return kept;
}

export type ChangeFacts = {
  plan: Plan;
  keptLineage: number | null;
  accepted: number | null;
  blankLineages: ReadonlySet<number>;
  startingOver: boolean;
  asking: boolean;
};

export type ChangeStep = {
  /** `ask`: ask about the new plan, and write nothing for now. */
  then: 'stop' | 'schedule' | 'ask';
  accept?: true;
  noteBlank?: true;
  endStartingOver?: true;
};

/** What a change of the user's leads to: a blank plan never goes over a kept real one unasked. */
export function changeStep(facts: ChangeFacts): ChangeStep {
  const { plan, keptLineage, accepted, blankLineages, startingOver, asking } = facts;
  if (plan.isSample) return { then: 'stop' };
  const lineage = lineageOf(plan);
  const anotherKept = keptLineage !== null && keptLineage !== lineage;
  const unasked = anotherKept && accepted !== lineage;
  const askOrStop = asking ? 'stop' : 'ask';

  if (isBlankPlan(plan)) {
    if (startingOver) return { then: 'schedule', accept: true, endStartingOver: true };
    if (unasked) return { then: askOrStop, noteBlank: true };
    return { then: anotherKept ? 'stop' : 'schedule', noteBlank: true };
  }
  if (unasked) return blankLineages.has(lineage) ? { then: askOrStop } : { then: 'schedule', accept: true };
  return { then: 'schedule' };
}

export type WriteFacts = { dirty: boolean; plan: Plan; keptLineage: number | null; asking: boolean };

/** The write step: `clean` drops dirty without writing, `hold` keeps it dirty. */
export function writeStep(facts: WriteFacts): 'nothing' | 'clean' | 'hold' | 'write' {
  const { dirty, plan, keptLineage, asking } = facts;
  if (!dirty) return 'nothing';
  if (plan.isSample) return 'clean';
  const anotherKept = keptLineage !== null && keptLineage !== lineageOf(plan);
  if (anotherKept && (asking || isBlankPlan(plan))) return 'hold';
  return 'write';
}

export type AdoptFacts = { incoming: Plan; current: Plan; dirty: boolean; choiceOpen: boolean };

/** Whether a plan another window wrote replaces the one here. */
export function adoptsOtherWindow({ incoming, current, dirty, choiceOpen }: AdoptFacts): boolean {
  if (incoming.isSample) return false;
  if (!dirty && !choiceOpen) return true;
  if (incoming.updatedAt > current.updatedAt) return true;
  return current.isSample && !choiceOpen;
}

export type NoticeKind = 'notKept' | 'setAside' | 'backToMine' | 'example';

export type NoticeFacts = {
  localOk: boolean;
  setAside: boolean;
  hasSavedPlan: boolean;
  isSample: boolean;
  routeName: string;
};

/** The notices above the page, in the order they show. */
export function noticesFor(facts: NoticeFacts): NoticeKind[] {
  const shown: NoticeKind[] = [];
  if (!facts.localOk) shown.push('notKept');
  if (facts.setAside) shown.push('setAside');
  if (facts.isSample && facts.hasSavedPlan) shown.push('backToMine');
  if (facts.isSample && !facts.hasSavedPlan && facts.routeName !== 'start') shown.push('example');
  return shown;
}

export type PlanCardFacts = {
  /** The profile name, or what to say instead. */
  title: string;
  /** Nothing to save: no goals and no name. */
  empty: boolean;
  counts: string;
  lastChanged: string;
};

const wholeNumber = new Intl.NumberFormat('en-US');

function countOf(n: number, one: string, many: string): string {
  return `${wholeNumber.format(n)} ${n === 1 ? one : many}`;
}

/** "January 5, 2025" for the local day of a time. */
export function longDateOf(time: number): string {
  return new Date(time).toLocaleDateString('en-US', { month: 'long', day: 'numeric', year: 'numeric' });
}

/** What a plan card in the choice dialog says about a plan. */
export function planCardFacts(plan: Plan): PlanCardFacts {
  const name = plan.profile.name.trim();
  const empty = plan.goals.length === 0 && name === '';
  return {
    title: name !== '' ? name : empty ? 'Nothing in it yet' : 'No name yet',
    empty,
    counts: [
      countOf(plan.goals.length, 'goal', 'goals'),
      countOf(plan.checkIns.length, 'check-in', 'check-ins'),
      countOf(plan.journal.length, 'journal entry', 'journal entries'),
    ].join(', '),
    lastChanged: `Last changed ${longDateOf(plan.updatedAt)}`,
  };
}
