// The few rules the score displays follow that are not geometry: the face
// bands of the gauge, how a change is toned, the common floor of sparklines
// drawn side by side and how much of a goal's time is gone.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "scoring/faces.h"
#include "scoring/trends.h"

namespace lumaro {

// How a change reads: good, bad, or neither.
enum class Tone { good, bad, level };

std::string_view toneName(Tone tone);

// One face's stretch of the 0 to 100 scale, lowest first.
struct FaceBand {
  Face face;
  double from;
  double to;
};

// off 0-40, slipping 40-60, so-so 60-70, good 70-86, great 86-100: the face
// thresholds drawn as a scale.
std::span<const FaceBand> faceBands();

// A points chip's tone: good at +5 or more, bad at -5 or less (the delta
// rounded first, as it is shown), level between.
Tone pointsTone(double delta);

// A trend arrow's tone: level when the direction is level or whether it is
// good is not known; none when there is no direction.
std::optional<Tone> trendTone(std::optional<Trend> direction, std::optional<bool> good);

// The lowest value across all the series, rounded down to a multiple of 20
// and kept between 0 and 60; 0 when there is no value. Sparklines drawn side
// by side share it as their floor so their heights compare.
int sparkFloor(const std::vector<std::vector<std::optional<double>>>& series);

// The share of a goal's time gone, 0 to 1: 1 when the goal has no days.
double timeGoneShare(int daysLeft, int totalDays);

}  // namespace lumaro
