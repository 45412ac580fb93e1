// What local saving needs from the plan store, and no more.
import type { Plan, PlanFacts } from '../core/protocol';

/** `facts`: those of `data`, as the core gave them with it; null when not known. */
export type StoreState = { data: Plan; facts: PlanFacts | null; route?: { name: string; id?: string } };

export type SavingStore = {
  getState(): StoreState;
  subscribe(listener: (state: StoreState, old: StoreState) => void): () => void;
  /**
   * Sets the plan as it is: no stamp. Start-up and adopting use it. Gives the
   * facts of the plan now in the store, or none when the core would not open it.
   */
  putData(plan: Plan): PlanFacts | null;
  /** Sets a plan the core has open already, with its facts, without asking it again. */
  adoptData(plan: Plan, facts: PlanFacts): void;
  startFresh(): void;
  navigate(name: string): void;
  toast(text: string, tone?: 'plain' | 'good'): void;
};
