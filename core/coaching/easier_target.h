// The easier target a course correction may offer for a way to know: about
// three quarters of the way to it, in a friendly round number, or for a
// limit one friendly step higher.
#pragma once

#include <optional>

#include "plan/records.h"

namespace lumaro {

// 1 below 10, 5 below 100, 25 below 1,000, 250 below 10,000, 500 from there.
double friendlyStep(double x);

// None when there is no easier target (a number to move, a thing to do, or a
// target already as low as it sensibly goes).
std::optional<double> easierTarget(MeasureKind kind, double target);

}  // namespace lumaro
