// The empty plan and the facts start-up and the plan files ask of a plan.
#pragma once

#include "plan/records.h"

namespace lumaro {

// A fresh plan begun at `now`: everything empty, no sample, no photo.
Plan emptyPlan(Time now);

// When the plan was begun. Plans of one lineage are versions of one plan.
Time lineageOf(const Plan& plan);

// True when the user has put nothing of their own into the plan yet: no
// name, no goals, Me Dos, notes, lists, reflection answers or goal lines,
// and getting started not finished. Keepsakes, measures, check-ins, other
// answers, points and proposals do not count.
bool isBlankPlan(const Plan& plan);

// True for a plan that exists, is not a sample and is not blank: one that
// start-up must never replace without asking.
bool isRealPlan(const Plan* plan);

// True when the plan holds notes or reflection answers, its private parts.
bool hasPrivateParts(const Plan& plan);

}  // namespace lumaro
