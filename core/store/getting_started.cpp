/*
 * Checks whether a Getting Started flow can finish and, if it can, adds the kept drafts as goals,
 * marks the scorecard set up and completes onboarding. finishGettingStarted asks finishProblem
 * first, so a refused flow changes nothing in the plan.
 */
#include "store/getting_started.h"

#include <algorithm>

#include "content/scorecards.h"
#include "getting_started/goal_pick.h"
#include "store/profile.h"

namespace lumaro {

std::optional<std::string> finishProblem(const Plan& plan, ScorecardId scorecard, std::size_t drafts) {
  if (drafts == 0) return "Keep at least one goal to continue.";
  const auto& setUp = plan.profile.scorecardsSetUp;
  // Already set up refuses only once onboarding is done, so a plan that lists the scorecard before
  // its first finish can still finish.
  if (plan.profile.onboardingDone && std::find(setUp.begin(), setUp.end(), scorecard) != setUp.end())
    return scorecardOf(plan, scorecard).name + " is already set up.";
  return std::nullopt;
}

std::optional<FinishedFlow> finishGettingStarted(Plan& plan, ScorecardId scorecard,
                                                 const std::vector<GoalDraft>& drafts, StoreContext& context,
                                                 PlanChange& change) {
  if (finishProblem(plan, scorecard, drafts.size())) return std::nullopt;
  // Read before completeOnboarding sets the flag.
  const bool first = !plan.profile.onboardingDone;
  // The free slots are counted once, before any draft is added. With 2 free and 3 drafts the
  // states come out active, active, later.
  const int free = freeSlots(plan, scorecard);
  FinishedFlow done;
  for (std::size_t i = 0; i < drafts.size(); ++i) {
    const bool active = static_cast<int>(i) < free;
    // The state is passed explicitly, so addGoalFromDraft does not recount the active goals as
    // drafts go in.
    addGoalFromDraft(plan, drafts[i], {active ? GoalState::active : GoalState::later, std::nullopt}, context, change);
    ++(active ? done.active : done.later);
  }
  markScorecardSetUp(plan, scorecard, change);
  completeOnboarding(plan, context, change);
  done.toast = first ? std::string("Your plan is ready") : scorecardOf(plan, scorecard).name + " is set up";
  return done;
}

}  // namespace lumaro
