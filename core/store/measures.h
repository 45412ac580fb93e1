// A goal's ways to know and the check-ins that feed them.
#pragma once

#include <optional>
#include <string>

#include "plan/records.h"
#include "store/plan_change.h"
#include "store/store_context.h"

namespace lumaro {

// The measure with a new id under the goal; nothing for an unknown goal, since
// a measure must belong to a goal.
std::optional<Measure> addMeasure(Plan& plan, const std::string& goalId, Measure fields, StoreContext& context,
                                  PlanChange& change);

// Replaces the measure of the same id, if there is one.
void putMeasure(Plan& plan, const Measure& measure, PlanChange& change);

// Removes the measure with its check-ins, and every waiting proposal's option
// that would set its target.
void removeMeasure(Plan& plan, const std::string& measureId, PlanChange& change);

struct CheckInInput {
  std::string measureId;
  double value = 0;
  std::optional<DateKey> date;  // today when absent
  std::optional<std::string> note;
};

// Adds the check-in and one "Check-in" point; nothing for an unknown measure.
std::optional<CheckIn> checkIn(Plan& plan, const CheckInInput& input, StoreContext& context,
                               PlanChange& change);

// Removes the check-in and the last "Check-in" points entry.
void removeCheckIn(Plan& plan, const std::string& checkInId, PlanChange& change);

}  // namespace lumaro
