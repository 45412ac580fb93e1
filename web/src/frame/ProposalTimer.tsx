// The seam where the plan raises proposals about itself. The proposal engine
// is not part of the page yet; when it comes, it plugs in as `runEngine` and
// this timer decides when it runs: 400 ms after the last change of what it
// reads (goals, measures, check-ins, onboarding, weekly reviews), only while
// nothing is booting and no choice is open, and only once the person has
// finished onboarding or has a goal.
import { useEffect } from 'preact/hooks';
import type { Plan, Proposal } from '../core/protocol';
import { useApp, useStoreState } from '../app/app-context';
import { useSubscribed } from '../app/use-subscribed';

export const proposalQuietMs = 400;

/** Runs the engine over a plan and gives the proposals it raises. */
export type ProposalEngine = (plan: Plan) => Proposal[];

/** The inputs whose change starts the timer afresh; other changes leave it be. */
export function proposalInputs(plan: Plan): unknown[] {
  return [plan.goals, plan.measures, plan.checkIns, plan.profile.onboardingDone, plan.reviewsDone.length, plan.goals.length];
}

export function ProposalTimer({ runEngine }: { runEngine?: ProposalEngine }) {
  const { store, boot } = useApp();
  const { data } = useStoreState();
  const bootState = useSubscribed(boot, boot.get);
  const allowed = !bootState.booting && bootState.choice === null;
  const wanted = allowed && runEngine !== undefined && (data.profile.onboardingDone || data.goals.length > 0);

  useEffect(() => {
    if (!wanted || !runEngine) return;
    const timer = setTimeout(() => {
      const raised = runEngine(store.getState().data);
      if (raised.length > 0) store.raiseProposals(raised);
    }, proposalQuietMs);
    return () => clearTimeout(timer);
  }, [wanted, runEngine, ...proposalInputs(data)]);

  return null;
}
