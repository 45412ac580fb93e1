// The quick amounts a running total offers as one-tap check-ins.
#pragma once

#include <vector>

#include "plan/records.h"

namespace lumaro {

// From the target t: hours a day of 4 or more offer t - 1, t and t + 1;
// anything else a quarter and a half of t, each rounded to a friendly step,
// and t itself. Amounts of 0 or less and repeats are dropped.
// (7,000 steps a day: 1,750, 3,500, 7,000; 150 minutes a week: 40, 75, 150.)
std::vector<double> quickAmounts(const Measure& measure);

}  // namespace lumaro
