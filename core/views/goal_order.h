// The order goals are listed in wherever a page lists them: scorecard order
// (healthy, people, money, better), then rank, then age.
#pragma once

#include <vector>

#include "plan/records.h"

namespace lumaro {

bool goalBefore(const Goal& a, const Goal& b);

// The active goals in that order; goals that tie keep the plan's order.
std::vector<const Goal*> activeGoalsInOrder(const Plan& plan);

// The goal belongs to the scorecard or is also shown in it (`alsoIn`).
bool shownIn(const Goal& goal, ScorecardId scorecard);

}  // namespace lumaro
