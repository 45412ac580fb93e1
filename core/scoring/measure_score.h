// How one value of a measure scores against its target.
#pragma once

#include "plan/records.h"

namespace lumaro {

// The score from 0 to 100 of `value` (a day's or a week's amount, a reading,
// a feeling, 1 for done) against the measure's target. Never rounded.
double measureScore(const Measure& measure, double value);

// Whether the target is complete enough to be scored: only such measures are
// kept by the forms that make them.
bool targetComplete(const Measure& measure);

}  // namespace lumaro
