// Bringing a plan written by an earlier version up to date. Every plan that
// comes from outside the store is checked first, then migrated.
#pragma once

#include "plan/records.h"

namespace lumaro {

// Drops the retired "p-" personality answers, then moves goal lines that
// older versions kept among the reflection answers into `goalLines`.
// Returns false, with the plan untouched, when there was nothing to do.
bool migratePlan(Plan& plan);

}  // namespace lumaro
