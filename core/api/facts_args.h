// Reading a plan's facts sent back by the page, as the core gave them, for
// the decisions of start-up and local saving.
#pragma once

#include <optional>

#include "api/args.h"
#include "keeping/facts.h"

namespace lumaro {

// Facts as `planFacts` gave them; only the fields the decisions use are read.
PlanFacts factsFrom(Args& args, const char* name);

// Absent or null: there is no such plan.
std::optional<PlanFacts> optionalFacts(Args& args, const char* name);

}  // namespace lumaro
