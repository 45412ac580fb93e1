// A measure's target, a reading and its week so far, in words.
#pragma once

#include <optional>
#include <string>

#include "plan/records.h"
#include "scoring/week_result.h"

namespace lumaro {

// The target: "4 days per week", "No more than 3 sodas per week", "From 90 to
// 80 kg", "Good or better", "Done by Mar 1".
std::string measurePhrase(const Measure& measure, const std::optional<DateKey>& endDate);

// One check-in value, or the latest reading; "No check-in yet" without one.
std::string readingText(const Measure& measure, std::optional<double> value);

// The week so far: "3 of 4 days this week", "Now at 85 kg, heading for 80".
std::string weekStatusText(const Measure& measure, const WeekResult& result);

}  // namespace lumaro
