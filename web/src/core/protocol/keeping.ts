// The core reads what keeping the plan needs to know of a plan and decides
// what start-up and local saving do; the page keeps storage, timers and
// events, and hands the facts back as the core gave them.
import type { Time } from './records';

/** What a card in the choice between two plans says about one of them. */
export type PlanCardFacts = {
  /** The trimmed name, "Nothing in it yet" or "No name yet". */
  title: string;
  /** No goals and no name: nothing worth saving as a file. */
  empty: boolean;
  /** "3 goals, 1,234 check-ins, 1 journal entry" */
  counts: string;
  /** "Last changed January 5, 2025" */
  lastChanged: string;
};

/** A plan's facts, answered beside every plan the core reads, opens or changes. */
export type PlanFacts = {
  /** When the plan was begun; plans of one lineage are versions of one plan. */
  lineage: Time;
  updatedAt: Time;
  isSample: boolean;
  /** Nothing of the user's in it yet. */
  blank: boolean;
  /** Neither a sample nor blank: never replaced without asking. */
  real: boolean;
  /** Notes or reflection answers. */
  privateParts: boolean;
  /** "{lineage}.{updatedAt}": what storage keeps of an embedded plan seen. */
  seedMarker: string;
  card: PlanCardFacts;
};

/** The facts the decisions read back; a whole PlanFacts fits. */
export type FactsArg = Pick<PlanFacts, 'lineage' | 'updatedAt' | 'isSample' | 'blank' | 'real'>;

export type StartupPlan = { put: 'stored' | 'example' | 'embedded'; ask?: 'seed' };

export type ChangeStep = {
  /** `ask`: ask about the new plan, and write nothing for now. */
  then: 'stop' | 'schedule' | 'ask';
  accept?: true;
  noteBlank?: true;
  endStartingOver?: true;
};

/** `clean` drops dirty without writing; `hold` writes nothing and stays dirty. */
export type WriteStep = 'nothing' | 'clean' | 'hold' | 'write';

/** The kept plan after a plan was written or read: that plan, none, or the one kept before. */
export type KeptAfter = 'plan' | 'none' | 'kept';

export type NoticeKind = 'notKept' | 'setAside' | 'backToMine' | 'example';

export type KeepingCommands = {
  /** The facts of `plan` (checked and migrated), or of the open plan when it is absent. */
  planFacts: { args: { plan?: unknown }; value: PlanFacts };
  /** Which plan start-up shows; `stored` is left out when it is a sample. */
  startupPlan: {
    args: { stored: FactsArg | null; embedded: FactsArg | null; markerSeen: boolean };
    value: StartupPlan;
  };
  keptAfter: { args: { kept: FactsArg | null; plan: FactsArg }; value: KeptAfter };
  /** What a change of the user's leads to. */
  changeStep: {
    args: {
      plan: FactsArg;
      keptLineage: Time | null;
      accepted: Time | null;
      blankLineages: Time[];
      startingOver: boolean;
      asking: boolean;
    };
    value: ChangeStep;
  };
  writeStep: { args: { dirty: boolean; plan: FactsArg; keptLineage: Time | null; asking: boolean }; value: WriteStep };
  /** Whether a plan another window wrote replaces the one here. */
  adoptsOtherWindow: {
    args: { incoming: FactsArg; current: FactsArg; dirty: boolean; choiceOpen: boolean };
    value: boolean;
  };
  /** The notices above the page, in the order they show. */
  keepingNotices: {
    args: { localOk: boolean; setAside: boolean; hasSavedPlan: boolean; isSample: boolean; routeName: string };
    value: NoticeKind[];
  };
};
