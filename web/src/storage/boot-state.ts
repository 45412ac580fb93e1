// What the frame needs to know about keeping the plan, with change
// notification. An update notifies only when some field really changed.
import type { Plan, PlanCardFacts } from '../core/protocol';

export type ChoiceReason = 'startNew' | 'seed';
export type ChoiceAnswer = 'other' | 'here';

export type PendingChoice = {
  reason: ChoiceReason;
  other: Plan;
  here: Plan;
  /** What the cards of the two plans say, as the core words it. */
  otherCard: PlanCardFacts;
  hereCard: PlanCardFacts;
  pick: (answer: ChoiceAnswer) => void;
};

export type BootState = {
  localOk: boolean;
  hasSavedPlan: boolean;
  setAside: boolean;
  choice: PendingChoice | null;
  /** Only a service start-up would set it; there is none in this build. */
  booting: boolean;
  // The saved copy of an account is off in this build; these keep its "off" values.
  saved: 'off';
  held: null;
  viewerChanged: false;
  signedOut: false;
  privateCopy: 'unavailable';
  welcome: false;
};

export type BootStateBox = {
  get(): BootState;
  update(fields: Partial<BootState>): void;
  subscribe(listener: (state: BootState) => void): () => void;
};

export const initialBootState: BootState = {
  localOk: true,
  hasSavedPlan: false,
  setAside: false,
  choice: null,
  booting: false,
  saved: 'off',
  held: null,
  viewerChanged: false,
  signedOut: false,
  privateCopy: 'unavailable',
  welcome: false,
};

export function createBootState(): BootStateBox {
  let state = initialBootState;
  const listeners = new Set<(state: BootState) => void>();
  return {
    get: () => state,
    update(fields) {
      const changed = (Object.keys(fields) as (keyof BootState)[]).some((key) => fields[key] !== state[key]);
      if (!changed) return;
      state = { ...state, ...fields };
      for (const listener of [...listeners]) listener(state);
    },
    subscribe(listener) {
      listeners.add(listener);
      return () => listeners.delete(listener);
    },
  };
}
