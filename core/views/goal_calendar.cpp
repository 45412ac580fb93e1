// The goal page's check-in calendar: eight weeks of one measure's days, each
// day with its words and a shade from 0 to 1.
#include <algorithm>

#include "content/measure_kinds.h"
#include "scoring/calendar.h"
#include "scoring/streaks.h"
#include "scoring/week_result.h"
#include "views/goal.h"
#include "wording/dates.h"
#include "wording/measure_words.h"
#include "wording/numbers.h"

namespace lumaro {
namespace {

constexpr int kCalendarWeeks = 8;

std::span<const double> valuesOn(const MeasureDays* days, const DateKey& day) {
  if (!days) return {};
  const auto at = std::lower_bound(days->dates.begin(), days->dates.end(), day);
  if (at == days->dates.end() || *at != day) return {};
  return valuesOfDay(*days, static_cast<std::size_t>(at - days->dates.begin()));
}

struct DayWords {
  std::string text;
  std::optional<double> value;
};

DayWords dayWords(const Measure& measure, std::span<const double> values) {
  if (values.empty()) return {"no check-in", std::nullopt};
  double sum = 0;
  for (double v : values) sum += v;
  switch (measure.kind) {
    case MeasureKind::howItFeels: {
      const double mean = sum / static_cast<double>(values.size());
      return {std::string(feelingWord(mean)), mean / 100};
    }
    case MeasureKind::moveNumber:
      return {formatAmount(values.back(), measure.unit), 1.0};
    case MeasureKind::doneOrNot:
      return sum >= 1 ? DayWords{"done", 1.0} : DayWords{"not done yet", 0.0};
    case MeasureKind::howOften:
      return {formatAmount(sum, measure.unit), sum >= 1 ? 1.0 : 0.0};
    case MeasureKind::howMuch:
    case MeasureKind::stayUnder:
      break;
  }
  const double reference = measure.period == Period::day ? measure.target : measure.target / 2;
  const double value = reference == 0 ? (sum > 0 ? 1.0 : 0.0) : sum / reference;
  return {formatAmount(sum, measure.unit), value};
}

}  // namespace

GoalCalendar goalCalendar(const ScoreIndex& index, const Goal& goal, const Measure& measure, const DateKey& today) {
  GoalCalendar calendar;
  calendar.measureId = measure.id;
  const WeekKey thisWeek = weekOf(today);
  const WeekKey earliest = addDays(thisWeek, -7 * (kCalendarWeeks - 1));
  WeekKey first = std::max(weekOf(goal.startDate), earliest);
  if (first > thisWeek) first = thisWeek;
  const WeekKey last = addDays(first, 7 * (kCalendarWeeks - 1));
  const MeasureDays* days = checkInDaysOf(index, measure.id);

  for (int w = 0; w < kCalendarWeeks; ++w) {
    const WeekKey week = addDays(first, 7 * w);
    GoalCalendarWeek row{weekLabel(week), {}};
    for (const DateKey& day : daysFromTo(week, weekEndOf(week))) {
      const std::span<const double> values = valuesOn(days, day);
      GoalCalendarDay cell{day, std::nullopt, shortDate(day), false};
      if (day > today) {
        cell.future = true;
      } else if (day < goal.startDate && values.empty()) {
        cell.title += ": before this goal started";
        cell.future = true;
      } else {
        const DayWords words = dayWords(measure, values);
        cell.title += ": " + words.text;
        cell.value = words.value;
      }
      row.days.push_back(std::move(cell));
    }
    calendar.weeks.push_back(std::move(row));
  }

  int checkedIn = 0;
  if (days)
    checkedIn = static_cast<int>(std::count_if(days->dates.begin(), days->dates.end(),
                                               [&](const DateKey& d) { return d >= first && d <= today; }));
  const std::string weeks = std::to_string(kCalendarWeeks);
  calendar.weeksText = weeks + " weeks";
  calendar.description = "Check-ins for " + measure.label + " over the last " + weeks + " weeks: " +
                         countText(checkedIn, "day") + " with a check-in.";
  calendar.from = shortDate(first);
  calendar.to = last == thisWeek ? std::string("Today") : shortDate(weekEndOf(last));
  const WeekResult soFar = weekResult(measure, index, thisWeek, {.through = today, .goalEnd = goal.endDate});
  calendar.facts = {{"Shown", measure.label}, {"This week", weekStatusText(measure, soFar)}};
  calendar.checkInFact = std::string(rhythmLabel(goal.rhythm)) + ". " + countText(checkedIn, "day") +
                         " with a check-in in " + weeks + " weeks.";
  const int streak = goodWeekStreak(index, goal, today);
  if (streak >= 2) calendar.streak = "Good or better for " + std::to_string(streak) + " weeks in a row";
  calendar.key = {"Checked in", "No check-in", first == earliest ? "Still to come" : "Not started or still to come"};
  return calendar;
}

}  // namespace lumaro
