// What every score is computed from: check-in values by measure and day, and
// measures by goal. Built once per change of goals, measures or check-ins, so
// that a week's result is a lookup rather than a scan of all check-ins.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "plan/records.h"

namespace lumaro {

// The check-in days of one measure, earliest first.
struct MeasureDays {
  std::vector<DateKey> dates;            // distinct, ascending as text
  std::vector<std::size_t> valuesStart;  // per date, where its values begin; one more at the end
  std::vector<double> values;            // each day's values in plan order, the latest entered last
  std::optional<DateKey> firstDone;      // the earliest day holding a value of 1 or more

  bool operator==(const MeasureDays&) const = default;
};

// Refers into the goals and measures it was built from (never copies them):
// those vectors must outlive the index and stay unchanged, which holds when
// the index is rebuilt with every new plan value.
struct ScoreIndex {
  std::unordered_map<std::string, MeasureDays> daysByMeasure;
  std::unordered_map<std::string, std::vector<const Measure*>> measuresByGoal;  // in plan order
  const std::vector<Goal>* goals = nullptr;
  // Every day with a check-in of any measure, distinct and ascending: a day
  // streak walks this instead of every measure's days.
  std::vector<DateKey> checkInDays;
};

ScoreIndex buildScoreIndex(const std::vector<Goal>& goals, const std::vector<Measure>& measures,
                           const std::vector<CheckIn>& checkIns);

// Brings the check-in days of the named measures up to date with
// `checkIns`, leaving every other measure's days as they are: a check-in on
// years of them redoes one measure, not all. Goals and measures must be the
// ones the index was built from.
void updateCheckInDays(ScoreIndex& index, const std::vector<CheckIn>& checkIns,
                       const std::vector<std::string>& measureIds);

// Adds a check-in just put at the end of the plan's list to its measure's
// days, when it falls on or after the measure's latest day (a check-in for
// today, the usual case): nothing else is read. False, with the index as it
// was, for an earlier day; `updateCheckInDays` then brings the measure up to date.
bool appendCheckIn(ScoreIndex& index, const CheckIn& checkIn);

// The check-in days of a measure; null when it has none.
const MeasureDays* checkInDaysOf(const ScoreIndex& index, const std::string& measureId);

// How many check-ins the measure has from `from` to `to`, both days included:
// two searches of its days, not a walk over the plan's check-ins.
std::size_t checkInsBetween(const ScoreIndex& index, const std::string& measureId, const DateKey& from,
                            const DateKey& to);

// These three are asked for every week of every view. They are defined here,
// to be inlined: in the WebAssembly build a span returned from a call comes
// back through memory on the stack.

// A goal's measures in plan order; empty for an unknown goal.
inline std::span<const Measure* const> measuresOf(const ScoreIndex& index, const std::string& goalId) {
  const auto found = index.measuresByGoal.find(goalId);
  if (found == index.measuresByGoal.end()) return {};
  return found->second;
}

// The plan's goals; empty for an index that was never built.
inline std::span<const Goal> goalsOf(const ScoreIndex& index) {
  if (index.goals == nullptr) return {};
  return *index.goals;
}

// The values entered for the `day`-th date of `days`, in plan order.
inline std::span<const double> valuesOfDay(const MeasureDays& days, std::size_t day) {
  const std::size_t begin = days.valuesStart[day];
  return std::span<const double>(days.values).subspan(begin, days.valuesStart[day + 1] - begin);
}

}  // namespace lumaro
