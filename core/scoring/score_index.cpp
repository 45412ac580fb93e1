/*
 * Builds and maintains the check-in lookup behind scoring. buildScoreIndex groups measures by goal
 * and check-ins by measure, turning each measure's check-ins into sorted distinct dates with
 * offsets into one flat value array. It then merges every measure's dates into the plan-wide
 * checkInDays. updateCheckInDays redoes only the named measures, and appendCheckIn extends one
 * measure in place for a check-in on or after its latest day. checkInsBetween counts over a date
 * range by binary search.
 */
#include "scoring/score_index.h"

#include <algorithm>
#include <iterator>
#include <string_view>

namespace lumaro {
namespace {

// Sorts the pointers to one measure's check-ins in place by date. valuesStart gets one offset per
// new date plus a closing one. For example, 01-02 with one value and 01-03 with two give two dates
// and offsets 0, 1, 3.
MeasureDays daysFrom(std::vector<const CheckIn*>& checkIns) {
  // Stable, so the values of one day keep the order they were entered in.
  // Check-ins are mostly entered day by day, so the sort is usually skipped.
  const auto earlier = [](const CheckIn* a, const CheckIn* b) { return a->date < b->date; };
  if (!std::is_sorted(checkIns.begin(), checkIns.end(), earlier))
    std::stable_sort(checkIns.begin(), checkIns.end(), earlier);
  MeasureDays days;
  days.values.reserve(checkIns.size());
  for (const CheckIn* checkIn : checkIns) {
    if (days.dates.empty() || days.dates.back() != checkIn->date) {
      days.dates.push_back(checkIn->date);
      days.valuesStart.push_back(days.values.size());
    }
    days.values.push_back(checkIn->value);
    // Set only once, and after the sort the first check-in reaching 1 is the earliest such day.
    if (checkIn->value >= 1 && !days.firstDone) days.firstDone = checkIn->date;
  }
  // The closing offset lets valuesOfDay and checkInsBetween read valuesStart[day + 1] even for the
  // last date.
  days.valuesStart.push_back(days.values.size());
  return days;
}

// Adds `dates` (distinct, ascending) to `into` (the same), keeping it so.
void mergeDays(std::vector<DateKey>& into, const std::vector<DateKey>& dates) {
  std::vector<DateKey> merged;
  merged.reserve(into.size() + dates.size());
  // set_union writes a date found in both inputs only once, so the result stays distinct and
  // ascending when both inputs are.
  std::set_union(into.begin(), into.end(), dates.begin(), dates.end(), std::back_inserter(merged));
  into.swap(merged);
}

// Starts from empty and merges every measure's dates. This is needed when a day may have gone,
// since a merge can only add.
void collectCheckInDays(ScoreIndex& index) {
  index.checkInDays.clear();
  for (const auto& [id, days] : index.daysByMeasure) mergeDays(index.checkInDays, days.dates);
}

}  // namespace

ScoreIndex buildScoreIndex(const std::vector<Goal>& goals, const std::vector<Measure>& measures,
                           const std::vector<CheckIn>& checkIns) {
  ScoreIndex index;
  index.goals = &goals;
  for (const Measure& measure : measures) index.measuresByGoal[measure.goalId].push_back(&measure);

  // The check-in pointers live only in this local map; the index keeps copies of dates and values.
  std::unordered_map<std::string, std::vector<const CheckIn*>> byMeasure;
  for (const CheckIn& checkIn : checkIns) byMeasure[checkIn.measureId].push_back(&checkIn);
  index.daysByMeasure.reserve(byMeasure.size());
  for (auto& [measureId, list] : byMeasure) index.daysByMeasure.emplace(measureId, daysFrom(list));
  collectCheckInDays(index);
  return index;
}

void updateCheckInDays(ScoreIndex& index, const std::vector<CheckIn>& checkIns,
                       const std::vector<std::string>& measureIds) {
  if (measureIds.empty()) return;
  std::unordered_map<std::string_view, std::vector<const CheckIn*>> byMeasure;
  // Every named measure gets an entry, even one with no check-ins left, so a measure whose last
  // check-in was removed still reaches the erase below. The string_view keys point into
  // measureIds, which outlive this map.
  for (const std::string& id : measureIds) byMeasure.try_emplace(id);
  for (const CheckIn& checkIn : checkIns) {
    const auto found = byMeasure.find(checkIn.measureId);
    if (found != byMeasure.end()) found->second.push_back(&checkIn);
  }
  // Days only added (a new check-in) merge into the plan's days; a day that
  // may have gone means collecting them again.
  bool onlyGrew = true;
  for (auto& [measureId, list] : byMeasure) {
    const std::string id(measureId);
    const MeasureDays* before = checkInDaysOf(index, id);
    if (list.empty()) {
      // A measure that had days and now has none has lost days. One that never had days adds
      // nothing and leaves onlyGrew as it was.
      onlyGrew = onlyGrew && before == nullptr;
      index.daysByMeasure.erase(id);
      continue;
    }
    MeasureDays after = daysFrom(list);
    if (before) {
      // std::includes needs both ranges sorted, which dates are. Any old date missing from the new
      // ones means a day may have gone.
      onlyGrew = onlyGrew && std::includes(after.dates.begin(), after.dates.end(),
                                           before->dates.begin(), before->dates.end());
    }
    // Once onlyGrew is false, merging stops, because collectCheckInDays below rebuilds the whole
    // list anyway.
    if (onlyGrew) mergeDays(index.checkInDays, after.dates);
    index.daysByMeasure.insert_or_assign(id, std::move(after));
  }
  if (!onlyGrew) collectCheckInDays(index);
}

bool appendCheckIn(ScoreIndex& index, const CheckIn& checkIn) {
  // operator[] creates an empty entry for a measure seen for the first time. The early false
  // return happens only when dates is non-empty, so that path leaves no new entry behind.
  MeasureDays& days = index.daysByMeasure[checkIn.measureId];
  if (!days.dates.empty() && checkIn.date < days.dates.back()) return false;
  // A fresh entry has no offsets yet; the leading 0 opens its first date.
  if (days.valuesStart.empty()) days.valuesStart.push_back(0);
  if (days.dates.empty() || days.dates.back() != checkIn.date) {
    days.dates.push_back(checkIn.date);
    days.valuesStart.push_back(days.values.size());
  }
  // The day's values run to the end: the new value ends the latest day.
  days.values.push_back(checkIn.value);
  // With one value on 01-02 the offsets are 0, 1. A new value on 01-02 makes the closing offset 2,
  // giving 0, 2. A value on 01-03 instead first pushes 1 as that day's start, then sets the
  // closing offset to 2, giving 0, 1, 2.
  days.valuesStart.back() = days.values.size();
  if (checkIn.value >= 1 && !days.firstDone) days.firstDone = checkIn.date;
  std::vector<DateKey>& all = index.checkInDays;
  // A binary-search insert keeps checkInDays distinct and ascending without a full merge.
  const auto at = std::lower_bound(all.begin(), all.end(), checkIn.date);
  if (at == all.end() || *at != checkIn.date) all.insert(at, checkIn.date);
  return true;
}

const MeasureDays* checkInDaysOf(const ScoreIndex& index, const std::string& measureId) {
  const auto found = index.daysByMeasure.find(measureId);
  return found == index.daysByMeasure.end() ? nullptr : &found->second;
}

std::size_t checkInsBetween(const ScoreIndex& index, const std::string& measureId, const DateKey& from,
                            const DateKey& to) {
  const MeasureDays* days = checkInDaysOf(index, measureId);
  // A reversed range or an unknown measure counts nothing.
  if (!days || to < from) return 0;
  const auto first = std::lower_bound(days->dates.begin(), days->dates.end(), from);
  const auto end = std::upper_bound(first, days->dates.end(), to);
  // The offsets at the first date not before from and at the first date after to bracket every
  // value in range, so two check-ins on one day count twice. Either iterator may be dates.end(),
  // which indexes the closing offset.
  return days->valuesStart[static_cast<std::size_t>(end - days->dates.begin())] -
         days->valuesStart[static_cast<std::size_t>(first - days->dates.begin())];
}

}  // namespace lumaro
