// The goal page's charts: one per way to know over the last twelve weeks,
// with the scale each is drawn on and, for a number on the move, the pace line.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "scoring/calendar.h"
#include "scoring/views.h"
#include "views/goal.h"
#include "views/goal_parts.h"
#include "wording/dates.h"
#include "wording/measure_words.h"
#include "wording/numbers.h"
#include "wording/pace.h"

namespace lumaro {
namespace {

// The multipliers tried within each power of ten; stepLadder scales them into candidate gridline
// steps.
constexpr double kLadder[] = {1, 1.5, 2, 2.5, 3, 4, 5, 6, 8};

// 1, 1.5, 2, ... 8 times the powers of ten from 0.01 up to 100,000,000,
// increasing; only whole steps when asked.
std::vector<double> stepLadder(bool whole) {
  std::vector<double> steps;
  for (int power = -2; power <= 8; ++power)
    for (double m : kLadder) {
      // For power -2, m / 100 gives 0.01 to 0.08; for power 3, m * 1000 gives 1000 to 8000.
      const double step = power < 0 ? m / std::pow(10.0, -power) : m * std::pow(10.0, power);
      // A whole ladder drops every step below 1 and every fractional step, so 1.5 and 2.5 are
      // skipped but 15 and 25 are kept.
      if (whole && (step < 1 || std::floor(step) != step)) continue;
      steps.push_back(step);
    }
  return steps;
}

// Rounds to six significant digits by printing with %.6g and reading the text back, so products
// such as 4 * 0.1 carry no float noise into the scale. Zero and non-finite values give 0.
double sixDigits(double x) {
  if (x == 0 || !std::isfinite(x)) return 0;
  char text[40];
  std::snprintf(text, sizeof text, "%.6g", x);
  return std::strtod(text, nullptr) + 0.0;  // never -0
}

bool isWhole(double x) { return std::floor(x) == x; }

// Builds a scale from 0 to four steps. It takes the highest of the target (at least 0) and the
// values, adds 10%, and picks the smallest step whose four steps reach that. Example: a target of
// 4 a week and a best week of 6 give v = 6.6; on the whole ladder a step of 1 reaches only 4, and
// a step of 2 reaches 8, so the scale is 0 to 8.
ChartScale countingScale(const Measure& measure, const std::vector<std::optional<double>>& values) {
  double highest = std::max(measure.target, 0.0);
  for (const auto& v : values)
    if (v) highest = std::max(highest, *v);
  double v = highest * 1.1;
  // With no target and no values, v = 1 stops the scale from collapsing to 0 to 0.
  if (v == 0) v = 1;
  // Whole steps are used only for a whole weekly target of at most 20.
  const bool whole = isWhole(measure.target) && measure.target <= 20 && measure.period == Period::week;
  for (double step : stepLadder(whole))
    if (4 * step >= v) return {0, sixDigits(4 * step)};
  // A v beyond four times the largest step (8e8) falls off the ladder and becomes the top itself.
  return {0, sixDigits(v)};
}

// Finds the lowest and highest of the start (or the target when there is no start), the target and
// the values. It pads them by 8% of the span and picks the smallest step for which four steps up
// from the floored bottom clear the padded top. Example: start 90, target 80, values 88 and 85
// give lo 80, hi 90 and r 0.8. Steps 1, 2 and 3 fall short; step 4 gives a bottom of 76 and a top
// of 92.
ChartScale movingScale(const Measure& measure, const std::vector<std::optional<double>>& values) {
  std::vector<double> all{measure.start.value_or(measure.target), measure.target};
  for (const auto& v : values)
    if (v) all.push_back(*v);
  const double lo = *std::min_element(all.begin(), all.end());
  const double hi = *std::max_element(all.begin(), all.end());
  double span = hi - lo;
  // A flat line uses its own size as the span, so values all at 50 give a span of 50; values all
  // at zero give 1.
  if (span == 0) span = std::abs(hi);
  if (span == 0) span = 1;
  const double r = span * 0.08;
  const bool whole = std::all_of(all.begin(), all.end(), isWhole);
  for (double step : stepLadder(whole)) {
    double bottom = std::floor((lo - r / 2) / step) * step;
    // When no value is negative, the bottom is held at zero.
    if (lo >= 0 && bottom < 0) bottom = 0;
    if (bottom + 4 * step >= hi + r) return {sixDigits(bottom), sixDigits(bottom + 4 * step)};
  }
  // Used only when no ladder step fits: the padded extremes themselves.
  return {sixDigits(lo - r), sixDigits(hi + r)};
}

ValueFormat formatOf(const Measure& measure) {
  if (measure.kind == MeasureKind::howItFeels) return ValueFormat::feeling;
  if (isMoneyUnit(measure.unit)) return ValueFormat::money;
  return ValueFormat::number;
}

// The suffix is empty for feelings and money. Otherwise it is a space and the trimmed unit, plus "
// a day" for daily measures that are not moving numbers.
std::string unitSuffix(const Measure& measure) {
  if (measure.kind == MeasureKind::howItFeels || isMoneyUnit(measure.unit)) return "";
  const std::string_view unit = trimmedUnit(measure.unit);
  std::string suffix = unit.empty() ? "" : " " + std::string(unit);
  if (measure.period == Period::day && measure.kind != MeasureKind::moveNumber) suffix += " a day";
  return suffix;
}

// For a done-or-not measure: once a first done day exists, only its date is shown. Otherwise it
// shows a reading with the days left, clamped at 0 and flagged as past once today is after the end
// date.
void fillOneThing(GoalChart& chart, const ScoreIndex& index, const Measure& measure, const Goal& goal,
                  const DateKey& today) {
  const MeasureDays* days = checkInDaysOf(index, measure.id);
  if (days && days->firstDone) {
    chart.doneOn = "Done on " + shortDate(*days->firstDone);
    return;
  }
  const int daysLeft = std::max(0, daysBetween(today, goal.endDate));
  chart.notDone = readingText(measure, std::nullopt) + ", " + lowerFirst(daysLeftText(daysLeft, today > goal.endDate));
}

void fillChart(GoalChart& chart, const ScoreIndex& index, const Measure& measure, const Goal& goal,
               const DateKey& today, const std::vector<WeekKey>& weeks) {
  // measureView is asked for as many weeks as the axis has, and each result's actual becomes one
  // point.
  const MeasureView view = measureView(index, measure, goal, today, static_cast<int>(weeks.size()));
  std::vector<std::optional<double>> actuals;
  for (const WeekResult& result : view.results) actuals.push_back(result.actual);
  const bool any = std::any_of(actuals.begin(), actuals.end(), [](auto v) { return v.has_value(); });
  const std::string count = std::to_string(weeks.size());

  chart.target = measure.target;
  chart.format = formatOf(measure);
  chart.unit = unitSuffix(measure);
  // The empty note is set, but the series are still added, with every point missing.
  if (!any) chart.empty = "No check-in yet in these weeks. The line starts with your first full week.";
  // A moving number gets the pace series before the actual one and always the taller height.
  if (measure.kind == MeasureKind::moveNumber) {
    std::vector<std::optional<double>> pace;
    for (const WeekKey& week : weeks) pace.push_back(paceValue(measure, goal, week));
    chart.series.push_back({"pace", "Pace to my target", std::move(pace), "muted", true, false});
    chart.series.push_back({"actual", measure.label, actuals, "ink", false, false});
    chart.height = 190;
    chart.scale = chartScale(measure, actuals);
    chart.description = measure.label + " over the last " + count + " weeks, with my target and the pace line. " +
                        chart.phrase + ".";
    return;
  }
  // Only howOften and howMuch series are filled, and doing measures take the "brand" colour.
  const bool fill = measure.kind == MeasureKind::howOften || measure.kind == MeasureKind::howMuch;
  chart.series.push_back(
      {"actual", measure.label, actuals, measure.role == MeasureRole::doing ? "brand" : "ink", false, fill});
  chart.height = measure.kind == MeasureKind::howItFeels ? 170 : 190;
  chart.scale = chartScale(measure, actuals);
  chart.description = measure.label + " for each of the last " + count + " weeks, with my target. " + chart.phrase + ".";
}

}  // namespace

// Gives a straight path from the start (or the target when there is no start) to the target over
// the goal's days, read at each week's end. The share is clamped to 0..1 and the day count to at
// least 1. Example: start 90, target 80, a 70-day goal and a week ending on day 35 give 90 - 10 *
// 0.5 = 85. Weeks before the start week give no value.
std::optional<double> paceValue(const Measure& measure, const Goal& goal, const WeekKey& week) {
  if (week < weekOf(goal.startDate)) return std::nullopt;
  const double s = measure.start.value_or(measure.target);
  const double share = static_cast<double>(daysBetween(goal.startDate, weekEndOf(week))) /
                       std::max(1, daysBetween(goal.startDate, goal.endDate));
  return s + (measure.target - s) * std::min(1.0, std::max(0.0, share));
}

ChartScale chartScale(const Measure& measure, const std::vector<std::optional<double>>& values) {
  // Feelings always use the fixed 20 to 100 scale.
  if (measure.kind == MeasureKind::howItFeels) return {20, 100};
  if (measure.kind == MeasureKind::moveNumber) return movingScale(measure, values);
  return countingScale(measure, values);
}

GoalProgress goalProgress(const ScoreIndex& index, const Goal& goal, const DateKey& today) {
  GoalProgress progress;
  // The axis holds kViewWeeks past weeks, each labelled by its start date.
  const std::vector<WeekKey> weeks = pastWeeks(kViewWeeks, today);
  progress.note = "The last " + std::to_string(weeks.size()) + " weeks, by the day each week starts";
  for (const WeekKey& week : weeks) progress.labels.push_back(shortDate(week));
  for (const Measure* measure : measuresInOrder(index, goal.id)) {
    GoalChart chart;
    chart.measureId = measure->id;
    chart.role = measure->role;
    chart.kind = measure->kind;
    chart.label = measure->label;
    chart.phrase = measurePhrase(*measure, goal.endDate);
    // Done-or-not measures get only text; every other kind gets series and a scale.
    if (measure->kind == MeasureKind::doneOrNot) fillOneThing(chart, index, *measure, goal, today);
    else fillChart(chart, index, *measure, goal, today, weeks);
    progress.charts.push_back(std::move(chart));
  }
  return progress;
}

}  // namespace lumaro
