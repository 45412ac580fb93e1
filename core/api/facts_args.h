// Reading a plan's facts sent back by the page, as the core gave them, for
// the decisions of start-up and local saving.
#pragma once

#include <optional>

#include "keeping/facts.h"
#include "store/operation_args.h"

namespace lumaro {

// A required true or false.
bool flag(OperationArgs& args, const char* name);

// Facts as `planFacts` gave them; only the fields the decisions use are read.
PlanFacts factsFrom(OperationArgs& args, const char* name);

// Absent or null: there is no such plan.
std::optional<PlanFacts> optionalFacts(OperationArgs& args, const char* name);

}  // namespace lumaro
