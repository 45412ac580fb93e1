/*
 * Holds the small display rules for scores: names for tones, the table of face bands, the tone of
 * a points change and of a trend arrow, a shared sparkline floor, and the share of a goal's time
 * gone. Each is a pure function of its arguments.
 */
#include "scoring/display_rules.h"

#include <algorithm>
#include <cmath>

#include "scoring/rounding.h"

namespace lumaro {

std::string_view toneName(Tone tone) {
  switch (tone) {
    case Tone::good: return "good";
    case Tone::bad: return "bad";
    case Tone::level: return "level";
  }
  // Reached only by a Tone value outside the three enumerators.
  return "level";
}

std::span<const FaceBand> faceBands() {
  static constexpr FaceBand kBands[] = {
      {Face::off, 0, 40},  {Face::slipping, 40, 60}, {Face::soso, 60, 70},
      {Face::good, 70, 86}, {Face::great, 86, 100},
  };
  return kBands;
}

Tone pointsTone(double delta) {
  // Rounding first makes 4.5 good (it shows as 5), while -4.5 rounds half up to -4 and stays
  // level.
  const double points = roundHalfUp(delta);
  if (points >= 5) return Tone::good;
  if (points <= -5) return Tone::bad;
  return Tone::level;
}

std::optional<Tone> trendTone(std::optional<Trend> direction, std::optional<bool> good) {
  if (!direction) return std::nullopt;
  // A level direction is level even when it is known whether the direction is good.
  if (*direction == Trend::level || !good) return Tone::level;
  return *good ? Tone::good : Tone::bad;
}

int sparkFloor(const std::vector<std::vector<std::optional<double>>>& series) {
  std::optional<double> lowest;
  for (const auto& values : series)
    for (const std::optional<double>& value : values)
      if (value && std::isfinite(*value) && (!lowest || *value < *lowest)) lowest = *value;
  if (!lowest) return 0;
  // A lowest value of 47 gives 40; 99 gives 80, clamped to 60; -10 gives -20, clamped to 0.
  const double floor = std::floor(*lowest / 20) * 20;
  return static_cast<int>(std::clamp(floor, 0.0, 60.0));
}

double timeGoneShare(int daysLeft, int totalDays) {
  // Guards the division below; a goal with no days counts as all gone.
  if (totalDays <= 0) return 1;
  // 30 of 40 days left gives 0.25; more days left than the total would go negative and is clamped
  // to 0.
  return std::clamp(1 - static_cast<double>(daysLeft) / totalDays, 0.0, 1.0);
}

}  // namespace lumaro
