/*
 * Keeps measures under goals and the check-ins under measures, each step noted in the matching
 * list of the plan change. Adding a check-in gives one point, and removing one takes the last
 * check-in points entry back. Removing a measure cascades into its check-ins and the waiting
 * proposals that target it.
 */
#include "store/measures.h"

#include "store/list_edits.h"
#include "store/points.h"
#include "store/proposals.h"

namespace lumaro {

std::optional<Measure> addMeasure(Plan& plan, const std::string& goalId, Measure fields, StoreContext& context,
                                  PlanChange& change) {
  // An unknown goal leaves both the plan and the change untouched.
  if (!findById(plan.goals, goalId)) return std::nullopt;
  fields.id = newId(context, "m", plan.measures);
  fields.goalId = goalId;
  return append(plan.measures, std::move(fields), change.measures);
}

void putMeasure(Plan& plan, const Measure& measure, PlanChange& change) {
  if (Measure* found = findById(plan.measures, measure.id)) {
    *found = measure;
    change.measures.markPut(measure.id);
  }
}

void removeMeasure(Plan& plan, const std::string& measureId, PlanChange& change) {
  // If no record was removed, nothing else changes.
  if (!removeById(plan.measures, measureId, change.measures)) return;
  // Another measure of the same id still owns the check-ins that name it.
  if (findById(plan.measures, measureId)) return;
  // Each removed check-in's id is noted in the check-ins change.
  removeWhere(plan.checkIns, [&](const CheckIn& c) { return c.measureId == measureId; }, change.checkIns);
  pruneProposalsOfMeasure(plan, measureId, change);
}

std::optional<CheckIn> checkIn(Plan& plan, const CheckInInput& input, StoreContext& context,
                               PlanChange& change) {
  if (!findById(plan.measures, input.measureId)) return std::nullopt;
  // The date defaults to today, and the check-in's time is now.
  CheckIn entry{newId(context, "c", plan.checkIns), input.measureId, input.date.value_or(context.today),
                input.value, input.note, context.now, {}};
  append(plan.checkIns, entry, change.checkIns);
  addPoints(plan, kCheckInPoints, 1, context, change);
  return entry;
}

void removeCheckIn(Plan& plan, const std::string& checkInId, PlanChange& change) {
  if (!removeById(plan.checkIns, checkInId, change.checkIns)) return;
  // This takes the last check-in points entry, which may come from another check-in. An unknown id
  // takes no points.
  removeLastPoints(plan, kCheckInPoints, change);
}

}  // namespace lumaro
