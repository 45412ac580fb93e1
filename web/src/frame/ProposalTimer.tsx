// The seam where the plan raises proposals about itself. The proposal engine
// lives in the core: this timer decides when the core runs it on the open
// plan (the store's `runProposalEngine`, whose patch brings in what it
// raised): 400 ms after the last change of what it reads (goals, measures,
// check-ins, onboarding, weekly reviews), only while nothing is booting and
// no choice is open, and only once the person has finished onboarding or has
// a goal.
import { useEffect } from 'preact/hooks';
import type { Plan } from '../core/protocol';
import { useApp, useStoreSelect } from '../app/app-context';
import { useSubscribed } from '../app/use-subscribed';

export const proposalQuietMs = 400;

/** The inputs whose change starts the timer afresh; other changes leave it be. */
export function proposalInputs(plan: Plan): unknown[] {
  return [plan.goals, plan.measures, plan.checkIns, plan.profile.onboardingDone, plan.reviewsDone.length, plan.goals.length];
}

export function ProposalTimer() {
  const { store, boot } = useApp();
  const data = useStoreSelect((state) => state.data);
  const bootState = useSubscribed(boot, boot.get);
  const allowed = !bootState.booting && bootState.choice === null;
  const wanted = allowed && (data.profile.onboardingDone || data.goals.length > 0);

  useEffect(() => {
    if (!wanted) return;
    const timer = setTimeout(() => void store.runProposalEngine(), proposalQuietMs);
    return () => clearTimeout(timer);
  }, [wanted, ...proposalInputs(data)]);

  return null;
}
