// Whole-number rounding as scores are shown and compared with thresholds.
#pragma once

#include <cmath>

namespace lumaro {

// Nearest whole number, halves upward (2.5 -> 3, -2.5 -> -2). Taken from the
// floor so that 0.49999999999999994 does not round up through x + 0.5.
inline double roundHalfUp(double x) {
  const double down = std::floor(x);
  return x - down >= 0.5 ? down + 1 : down;
}

}  // namespace lumaro
