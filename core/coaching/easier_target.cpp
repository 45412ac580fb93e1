/*
 * Works out the easier target a course correction offers. Counts and amounts take three quarters
 * of the target, rounded to a friendly step. Feelings round to a multiple of 20, and a limit rises
 * by one step.
 */
#include "coaching/easier_target.h"

#include <algorithm>

#include "scoring/rounding.h"

namespace lumaro {

double friendlyStep(double x) {
  if (x < 10) return 1;
  if (x < 100) return 5;
  if (x < 1000) return 25;
  if (x < 10000) return 250;
  return 500;
}

std::optional<double> easierTarget(MeasureKind kind, double target) {
  switch (kind) {
    case MeasureKind::howOften:
    case MeasureKind::howMuch: {
      const double u = 0.75 * target;
      // Amounts under 3 use half steps. A target of 2 gives u 1.5, which rounds to 1.5.
      const double step = kind == MeasureKind::howMuch && u < 3 ? 0.5 : friendlyStep(u);
      double v = roundHalfUp(u / step) * step;
      // If rounding reaches the target, one step lower is taken. A howOften target of 1 gives u
      // 0.75, step 1 and v 1, then 0, which fails the range check and gives none.
      if (v >= target) v = target - step;
      if (v >= 1 && v < target) return v;
      return std::nullopt;
    }
    case MeasureKind::howItFeels: {
      double v = roundHalfUp(0.75 * target / 20) * 20;
      if (v >= target) v = target - 20;
      if (v >= 20 && v < target) return v;
      return std::nullopt;
    }
    // A limit of 0 uses the step for 1, so it becomes 1.
    case MeasureKind::stayUnder: return target + friendlyStep(std::max(1.0, target));
    case MeasureKind::moveNumber:
    case MeasureKind::doneOrNot: break;
  }
  return std::nullopt;
}

}  // namespace lumaro
