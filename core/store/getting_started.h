// Finishing a Getting Started flow: the goals kept in the flow, in the order
// the person put them, go into the plan in one change, the scorecard is
// marked set up and, the first time, getting started is complete.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "plan/records.h"
#include "store/goals.h"
#include "store/plan_change.h"
#include "store/store_context.h"

namespace lumaro {

// Why the flow cannot finish on this plan, or nothing when it can: nothing
// kept, or a scorecard already set up after getting started is complete (a
// second press, another window), which would add the goals twice.
std::optional<std::string> finishProblem(const Plan& plan, ScorecardId scorecard, std::size_t drafts);

struct FinishedFlow {
  int active = 0;
  int later = 0;
  std::string toast;  // "Your plan is ready" the first time, else "{scorecard} is set up"
};

// Adds the drafts in order, the first free-slots ones active and the rest in
// Later, marks the scorecard set up and completes getting started. Changes
// nothing when finishProblem has a sentence.
std::optional<FinishedFlow> finishGettingStarted(Plan& plan, ScorecardId scorecard,
                                                 const std::vector<GoalDraft>& drafts, StoreContext& context,
                                                 PlanChange& change);

}  // namespace lumaro
