#include "api/core_state.h"

namespace lumaro {

OpenPlan::OpenPlan(Plan opened)
    : plan(std::move(opened)), index(buildScoreIndex(plan.goals, plan.measures, plan.checkIns)) {}

void OpenPlan::reindex() { index = buildScoreIndex(plan.goals, plan.measures, plan.checkIns); }

}  // namespace lumaro
