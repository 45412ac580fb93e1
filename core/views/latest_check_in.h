// What a measure's check-ins say about one day: the latest reading up to it
// and the day's total. Read from the score index's sorted days, so a long
// history costs a binary search.
#pragma once

#include <optional>
#include <string>

#include "scoring/score_index.h"

namespace lumaro {

// The last value entered on the latest check-in day on or before `ref`.
struct LatestCheckIn {
  DateKey date;
  double value = 0;
};
std::optional<LatestCheckIn> latestCheckIn(const ScoreIndex& index, const std::string& measureId, const DateKey& ref);

// The sum of the values checked in on `day`; none without a check-in that day.
std::optional<double> dayTotal(const ScoreIndex& index, const std::string& measureId, const DateKey& day);

}  // namespace lumaro
