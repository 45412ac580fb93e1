/*
 * Keeps the plan's points list. Entries are appended with fresh "pt" ids and recorded in the
 * change as added, and they are removed by reason, starting from the end of the list. The
 * plan-started and weekly-review awards each check for an earlier award, so neither is given
 * twice.
 */
#include "store/points.h"

#include <algorithm>

namespace lumaro {

PointsEntry addPoints(Plan& plan, const std::string& reason, double amount, StoreContext& context,
                      PlanChange& change) {
  PointsEntry entry{newId(context, "pt", plan.points), reason, amount, context.now, {}};
  change.points.markAdded(entry.id);
  plan.points.push_back(entry);
  return entry;
}

void removeLastPoints(Plan& plan, const std::string& reason, PlanChange& change) {
  for (auto it = plan.points.rbegin(); it != plan.points.rend(); ++it) {
    if (it->reason != reason) continue;
    change.points.markRemoved(it->id);
    // `std::next(it).base()` is the forward iterator to the very entry `it` points at; `it.base()`
    // alone would point one past it.
    plan.points.erase(std::next(it).base());
    return;
  }
}

void applyPlanStarted(Plan& plan, StoreContext& context, PlanChange& change) {
  if (plan.isSample) return;
  // Any entry with this reason, however it got there, stops a second award.
  for (const PointsEntry& entry : plan.points)
    if (entry.reason == kPlanStarted) return;
  addPoints(plan, kPlanStarted, 20, context, change);
}

void completeReview(Plan& plan, const WeekKey& week, StoreContext& context, PlanChange& change) {
  // A week already in the list changes nothing: no entry is appended, no field is marked and no
  // points are given.
  if (std::find(plan.reviewsDone.begin(), plan.reviewsDone.end(), week) != plan.reviewsDone.end()) return;
  plan.reviewsDone.push_back(week);
  change.markSet("reviewsDone");
  addPoints(plan, kWeeklyReview, 10, context, change);
}

}  // namespace lumaro
