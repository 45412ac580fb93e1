// The points the store gives, and the plan-started rule.
#pragma once

#include <string>

#include "plan/records.h"
#include "store/plan_change.h"
#include "store/store_context.h"

namespace lumaro {

inline constexpr const char* kPlanStarted = "Plan started";
inline constexpr const char* kCheckInPoints = "Check-in";
inline constexpr const char* kMeDoDone = "Me Do done";
inline constexpr const char* kWeeklyReview = "Weekly review";

// Appends a points entry (a new id, `at` now) and returns it.
PointsEntry addPoints(Plan& plan, const std::string& reason, double amount, StoreContext& context,
                      PlanChange& change);

// Removes the entry of that reason nearest the end of the list, if any.
void removeLastPoints(Plan& plan, const std::string& reason, PlanChange& change);

// Gives "Plan started" 20 once, never to a sample plan.
void applyPlanStarted(Plan& plan, StoreContext& context, PlanChange& change);

// Appends the week to the reviews done and gives "Weekly review" 10, once per week.
void completeReview(Plan& plan, const WeekKey& week, StoreContext& context, PlanChange& change);

}  // namespace lumaro
