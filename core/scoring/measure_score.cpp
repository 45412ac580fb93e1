#include "scoring/measure_score.h"

#include <algorithm>
#include <cmath>

namespace lumaro {
namespace {

double clampScore(double x) { return std::min(100.0, std::max(0.0, x)); }

}  // namespace

double measureScore(const Measure& measure, double value) {
  const double t = measure.target;
  const double s = measure.start.value_or(0);
  const double v = value;
  switch (measure.kind) {
    case MeasureKind::howOften:
    case MeasureKind::howMuch:
    case MeasureKind::howItFeels:
      if (t <= 0) return v > 0 ? 100 : 0;
      return clampScore(100 * v / t);
    case MeasureKind::stayUnder:
      if (t > 0) return v <= t ? 100 : clampScore(100 * t / v);
      // Staying at zero: from a start the score rises as the value falls to
      // zero; without one only zero itself counts.
      if (s <= 0) return v <= 0 ? 100 : 0;
      return clampScore(100 * (1 - v / s));
    case MeasureKind::moveNumber:
      // One rule for numbers that go down and numbers that go up.
      if (t == s) return v == t ? 100 : 0;
      return clampScore(100 * (v - s) / (t - s));
    case MeasureKind::doneOrNot:
      return v >= 1 ? 100 : 0;
  }
  return 0;
}

bool targetComplete(const Measure& measure) {
  const double t = measure.target;
  if (!std::isfinite(t)) return false;
  switch (measure.kind) {
    case MeasureKind::moveNumber:
      return measure.start && std::isfinite(*measure.start) && *measure.start != t;
    case MeasureKind::stayUnder:
      return t > 0 || (t == 0 && measure.start && *measure.start > 0);
    case MeasureKind::doneOrNot:
      return true;
    case MeasureKind::howOften:
      return t >= 1 && std::floor(t) == t;
    case MeasureKind::howItFeels:
      return t >= 20 && t <= 100;
    case MeasureKind::howMuch:
      return t >= 0.1;
  }
  return false;
}

}  // namespace lumaro
