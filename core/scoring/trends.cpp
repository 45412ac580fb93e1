/*
 * Compares scores on their rounded whole-number values: the gap between two, a direction from that
 * gap, and the spread of a set.
 */
#include "scoring/trends.h"

#include <algorithm>

#include "scoring/rounding.h"

namespace lumaro {

int pointsApart(double a, double b) {
  return static_cast<int>(roundHalfUp(a)) - static_cast<int>(roundHalfUp(b));
}

std::optional<Trend> trendOf(std::optional<double> a, std::optional<double> b) {
  if (!a || !b) return std::nullopt;
  // 74.6 against 70.4 is 75 - 70 = 5, which is up; 74.4 against 70.4 is only 4, which is level.
  const int apart = pointsApart(*a, *b);
  if (apart >= 5) return Trend::up;
  if (apart <= -5) return Trend::down;
  return Trend::level;
}

std::optional<int> spreadOf(const std::vector<std::optional<double>>& scores) {
  std::vector<int> rounded;
  // Missing scores are skipped, not counted as zero.
  for (const std::optional<double>& score : scores)
    if (score) rounded.push_back(static_cast<int>(roundHalfUp(*score)));
  if (rounded.size() < 2) return std::nullopt;
  const auto [low, high] = std::minmax_element(rounded.begin(), rounded.end());
  return *high - *low;
}

}  // namespace lumaro
