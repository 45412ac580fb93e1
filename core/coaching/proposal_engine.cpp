/*
 * Runs the proposal kinds in a fixed order over one shared EngineRun and returns what the Raising
 * collected. The vital few choose their steps before any kind raises, so the kinds that raise
 * earlier in the order cannot offer those same steps. Only their proposal waits for its place
 * among the other kinds.
 */
#include "coaching/proposal_engine.h"

#include "coaching/engine_run.h"
#include "scoring/calendar.h"

namespace lumaro {

std::vector<Proposal> proposeChanges(const Plan& plan, const ScoreIndex& index, const DateKey& ref,
                                     ProposalIds ids) {
  EngineRun run = startRun(plan, index, ref);
  Raising raising{plan, ids, noonOf(ref), {}};
  // The vital few take their steps before any other kind, when they may be raised at all.
  std::vector<VitalFewPick> picks;
  // When the vital few key may not be raised, picks stays empty and those step ideas remain open
  // to the other kinds.
  if (mayRaise(raising, ProposalKind::vitalFew, vitalFewKey(run))) picks = pickVitalFew(run);
  raiseEvaluate(run, raising);
  raiseCourseCorrections(run, raising);
  raiseBalance(run, raising);
  raiseVitalFew(run, raising, picks);
  raiseWeeklyReview(run, raising);
  raiseCheckInNudge(run, raising);
  raiseNewGoals(run, raising);
  return std::move(raising.added);
}

std::vector<VitalFewPick> vitalFewPicks(const Plan& plan, const ScoreIndex& index, const DateKey& ref) {
  EngineRun run = startRun(plan, index, ref);
  return pickVitalFew(run);
}

std::vector<Proposal> runProposalEngine(const Plan& plan, const ScoreIndex& index, const DateKey& today,
                                        ProposalIds ids) {
  // Gives the same result as proposeChanges, with today as the reference date.
  return proposeChanges(plan, index, today, ids);
}

}  // namespace lumaro
