/*
 * Answers two questions about one measure's check-ins by binary search over the sorted days that
 * checkInDaysOf finds in the score index. Both give nothing for a measure with no days there.
 */
#include "views/latest_check_in.h"

#include <algorithm>
#include <string>

namespace lumaro {

std::optional<LatestCheckIn> latestCheckIn(const ScoreIndex& index, const std::string& measureId, const DateKey& ref) {
  const MeasureDays* days = checkInDaysOf(index, measureId);
  if (!days) return std::nullopt;
  // upper_bound finds the first day after ref, and the day before it is the latest on or before
  // ref. With days 12-10, 12-14 and 12-20 and ref 12-16, it lands on 12-20 and steps back to
  // 12-14.
  const auto after = std::upper_bound(days->dates.begin(), days->dates.end(), ref);
  if (after == days->dates.begin()) return std::nullopt;
  const std::size_t day = static_cast<std::size_t>(after - days->dates.begin()) - 1;
  const std::span<const double> values = valuesOfDay(*days, day);
  if (values.empty()) return std::nullopt;
  return LatestCheckIn{days->dates[day], values.back()};
}

std::optional<double> dayTotal(const ScoreIndex& index, const std::string& measureId, const DateKey& day) {
  const MeasureDays* days = checkInDaysOf(index, measureId);
  if (!days) return std::nullopt;
  const auto found = std::lower_bound(days->dates.begin(), days->dates.end(), day);
  if (found == days->dates.end() || *found != day) return std::nullopt;
  double total = 0;
  for (double value : valuesOfDay(*days, static_cast<std::size_t>(found - days->dates.begin()))) total += value;
  return total;
}

}  // namespace lumaro
