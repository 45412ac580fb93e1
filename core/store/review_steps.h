// The steps of the weekly review and of a goal whose time is up that change
// the plan in one go: finishing the review, taking up the vital few as Me
// Dos, and marking a goal done.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "plan/records.h"
#include "store/plan_change.h"
#include "store/store_context.h"

namespace lumaro {

inline constexpr const char* kGoalFinished = "Goal finished";
inline constexpr double kGoalFinishedPoints = 25;

// Approves every waiting weekly review proposal with its first option and
// records the week as reviewed (10 points, once).
void finishReview(Plan& plan, const WeekKey& week, StoreContext& context, PlanChange& change);

// Adds the ticked steps (addMeDo changes) of the review's next week, `of`
// being the steps that were not Me Dos yet. When the proposal waits and every
// one of its steps is taken, it is approved whole; otherwise each step is
// added and the proposal records how many of `of` were. The number added.
int takeVitalFew(Plan& plan, const std::optional<std::string>& proposalId, const std::vector<std::string>& steps,
                 int of, StoreContext& context, PlanChange& change);

// "Added 1 Me Do", "Added 3 Me Dos".
std::string addedMeDosToast(int added);

// Marks an active goal done and gives 25 points for it; false (and nothing
// changed) for a goal that is not active.
bool finishGoal(Plan& plan, const std::string& goalId, StoreContext& context, PlanChange& change);

}  // namespace lumaro
