#include "scoring/week_result.h"

#include <algorithm>

#include "scoring/calendar.h"
#include "scoring/measure_score.h"

namespace lumaro {
namespace {

struct Window {
  std::size_t first;  // first date inside, in MeasureDays::dates
  std::size_t end;    // one past the last date inside
};

int entriesIn(const MeasureDays& days, Window w) {
  return static_cast<int>(days.valuesStart[w.end] - days.valuesStart[w.first]);
}

double sumOf(std::span<const double> values) {
  double sum = 0;
  for (double v : values) sum += v;
  return sum;
}

WeekResult doneOrNotResult(const MeasureDays& days, Window w, const DateKey& to,
                           const std::optional<DateKey>& goalEnd) {
  WeekResult result;
  result.entries = entriesIn(days, w);
  if (days.firstDone && *days.firstDone <= to) {
    result.actual = 1;
    result.score = 100;
  } else if (goalEnd && *goalEnd < to) {
    // The goal ran out before it was done.
    result.actual = 0;
    result.score = 0;
  }
  return result;
}

WeekResult moveNumberResult(const Measure& measure, const MeasureDays& days, Window w) {
  // The latest day on or before the window's end holds the reading.
  if (w.end == 0) return {};
  const std::span<const double> latest = valuesOfDay(days, w.end - 1);
  const double reading = latest.back();
  return {reading, measureScore(measure, reading), entriesIn(days, w)};
}

WeekResult addedUpResult(const Measure& measure, const MeasureDays& days, Window w) {
  if (w.first == w.end) return {};
  const bool feeling = measure.kind == MeasureKind::howItFeels;
  const int entries = entriesIn(days, w);
  if (measure.period == Period::day) {
    // Days without check-ins are left out, not counted as zero.
    double valueSum = 0;
    double scoreSum = 0;
    for (std::size_t day = w.first; day < w.end; ++day) {
      const std::span<const double> values = valuesOfDay(days, day);
      const double value = feeling ? sumOf(values) / values.size() : sumOf(values);
      valueSum += value;
      scoreSum += measureScore(measure, value);
    }
    const double dayCount = static_cast<double>(w.end - w.first);
    return {valueSum / dayCount, scoreSum / dayCount, entries};
  }
  // A week so far is judged against the whole week's target.
  const std::span<const double> all = std::span<const double>(days.values)
                                          .subspan(days.valuesStart[w.first], entries);
  const double value = feeling ? sumOf(all) / all.size() : sumOf(all);
  return {value, measureScore(measure, value), entries};
}

}  // namespace

WeekResult weekResult(const Measure& measure, const ScoreIndex& index, const WeekKey& week,
                      const WeekOptions& options) {
  const MeasureDays* days = checkInDaysOf(index, measure.id);
  DateKey to = weekEndOf(week);
  if (options.through && *options.through < to) to = *options.through;
  const bool carriesForward =
      measure.kind == MeasureKind::moveNumber || measure.kind == MeasureKind::doneOrNot;

  if (days == nullptr) {
    // Never checked in: only a done-or-not whose goal has run out scores.
    if (measure.kind == MeasureKind::doneOrNot && options.goalEnd && *options.goalEnd < to)
      return {0.0, 0.0, 0};
    return {};
  }

  const auto begin = days->dates.begin();
  Window window;
  window.first = static_cast<std::size_t>(std::lower_bound(begin, days->dates.end(), week) - begin);
  window.end = static_cast<std::size_t>(std::upper_bound(begin, days->dates.end(), to) - begin);
  // A window stopped before its Monday holds nothing.
  window.first = std::min(window.first, window.end);

  if (!carriesForward) return addedUpResult(measure, *days, window);
  if (measure.kind == MeasureKind::doneOrNot)
    return doneOrNotResult(*days, window, to, options.goalEnd);
  return moveNumberResult(measure, *days, window);
}

}  // namespace lumaro
