/*
 * Raises an evaluate proposal for each active goal whose end date has passed. The key joins the
 * goal id and its end date, so moving the date produces a fresh key, while the same date is never
 * asked about under a new key.
 */
#include "coaching/offered_changes.h"
#include "coaching/proposal_kinds.h"
#include "wording/dates.h"

namespace lumaro {

void raiseEvaluate(EngineRun& run, Raising& raising) {
  for (const GoalFacts& facts : run.active) {
    const Goal& goal = *facts.goal;
    // DateKeys of four-digit years order as their text does.
    if (!(goal.endDate < run.ref)) continue;
    std::string key = "evaluate:" + goal.id + ":" + goal.endDate;
    const About about{goal.id, goal.scorecardId};
    if (!mayRaise(raising, ProposalKind::evaluate, key, about)) continue;
    raise(raising, ProposalKind::evaluate, std::move(key), "Time to evaluate: " + goal.name,
          "Its Evaluate over period ended " + shortDate(goal.endDate) +
              ", so a look at what it came to decides what happens next: done, more time, or set aside.",
          {{"Open the goal", openChange("goal." + goal.id)}}, about);
  }
}

}  // namespace lumaro
