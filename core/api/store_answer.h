// The answer of every command that changes the open plan:
// {"patch": ..., "result": ..., "facts": ...}. The page applies the patch to
// its copy, so a heavy plan never crosses the boundary whole after a tap, and
// takes the plan's facts (keeping/facts_json.h) as they now stand.
#pragma once

#include <string_view>

#include "api/commands.h"
#include "store/plan_change.h"

namespace lumaro {

CommandResult storeAnswer(const Plan& plan, const PlanChange& change, std::string_view result);

}  // namespace lumaro
