#include "api/core_state.h"

#include <algorithm>
#include <string_view>

namespace lumaro {

OpenPlan::OpenPlan(Plan opened)
    : plan(std::move(opened)), index(buildScoreIndex(plan.goals, plan.measures, plan.checkIns)) {}

void OpenPlan::reindex() { index = buildScoreIndex(plan.goals, plan.measures, plan.checkIns); }

void OpenPlan::reindex(const PlanChange& change) {
  const auto setWhole = [&](std::string_view field) {
    return std::find(change.set.begin(), change.set.end(), field) != change.set.end();
  };
  // The index reads the goals through the plan's own list and keeps nothing
  // of theirs: goals changed alone (a new order, a new state) leave it right.
  if (change.measures.empty() && change.checkIns.empty() && !setWhole("measures") && !setWhole("checkIns")) return;
  const ListChange& checkIns = change.checkIns;
  // The store never changes a check-in in place: one put is one check-in
  // added at the end, and only its measure's days are new.
  const bool oneAdded = change.goals.empty() && change.measures.empty() &&
                        checkIns.removed.empty() && !checkIns.reordered &&
                        checkIns.put.size() == 1 && !plan.checkIns.empty() &&
                        plan.checkIns.back().id == checkIns.put.front() &&
                        !setWhole("goals") && !setWhole("measures") && !setWhole("checkIns");
  if (oneAdded) {
    const CheckIn& added = plan.checkIns.back();
    if (!appendCheckIn(index, added)) updateCheckInDays(index, plan.checkIns, {added.measureId});
  } else {
    reindex();
  }
}

}  // namespace lumaro
