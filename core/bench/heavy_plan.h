// A generated plan near the page's storage limit, for benchmarks: 24 active
// goals (six per scorecard), 48 measures of every kind and about three years
// of daily check-ins (some 43,000, about 4 MB of JSON).
#pragma once

#include "plan/records.h"

namespace lumaro {

// The same plan every time for the same `today`; check-ins end on `today`.
Plan heavyPlan(const DateKey& today);

}  // namespace lumaro
