/*
 * Chooses up to three one-tap amounts from a measure's target. Daily hour targets of at least 4
 * get the target and one hour either side. Every other target gets a quarter and a half of it,
 * snapped by friendly, plus the target itself. A final pass drops amounts that are not finite, not
 * above 0, or already taken, and keeps the rest in order.
 */
#include "wording/quick_amounts.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>

#include "scoring/rounding.h"
#include "wording/numbers.h"

namespace lumaro {
namespace {

// Trims the unit and lowercases it, so " HOUR " counts as hours.
bool isHours(std::string_view unit) {
  std::string lower(trimmedUnit(unit));
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower == "hour" || lower == "hours";
}

// Below 1 to the nearest 0.25, below 10 to 0.5, below 100 to 5, below 1,000
// to 25, otherwise to 250.
double friendly(double n) {
  // For 37 / 4 = 9.25 the step is 0.5; 9.25 / 0.5 = 18.5 rounds half up to 19, giving 9.5.
  const double step = n < 1 ? 0.25 : n < 10 ? 0.5 : n < 100 ? 5 : n < 1000 ? 25 : 250;
  return roundHalfUp(n / step) * step;
}

}  // namespace

std::vector<double> quickAmounts(const Measure& measure) {
  const double t = measure.target;
  std::vector<double> candidates;
  if (measure.period == Period::day && isHours(measure.unit) && t >= 4)
    candidates = {t - 1, t, t + 1};
  else
    candidates = {friendly(t / 4), friendly(t / 2), t};
  std::vector<double> amounts;
  // Repeats are compared as exact doubles: for 0.5 liters, 0.125 and 0.25 both snap to 0.25, so
  // that amount is kept once.
  for (double amount : candidates)
    if (std::isfinite(amount) && amount > 0 &&
        std::find(amounts.begin(), amounts.end(), amount) == amounts.end())
      amounts.push_back(amount);
  return amounts;
}

}  // namespace lumaro
