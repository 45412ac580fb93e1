/*
 * Builds headline score views from weekly series. viewOf runs one week-scoring function over the n
 * completed weeks before `ref` and again over the week of `ref` cut at `ref`; makeView turns that
 * series and the so-far score into a headline, a previous week, a change and a trend. goalView,
 * scorecardView and planView differ only in the week function they pass. planViewOf rebuilds the
 * plan's view from scorecard views already made, and measureView keeps each week's full WeekResult
 * beside the scores so it can also compare the raw actuals.
 */
#include "scoring/views.h"

#include <utility>

#include "scoring/calendar.h"
#include "scoring/plan_view.h"
#include "scoring/week_scores.h"

namespace lumaro {
namespace {

// The series over the n weeks before `ref` and the score of the week of `ref`
// through `ref`, both from one week function.
template <typename WeekScore>
ScoreView viewOf(const DateKey& ref, int n, WeekScore weekScore) {
  std::vector<std::optional<double>> series;
  // Each completed week is scored with no cut-off, so check-ins dated after `ref` still count in
  // it.
  for (const WeekKey& week : pastWeeks(n, ref)) series.push_back(weekScore(week, std::nullopt));
  // The week of `ref` is scored only through `ref`, which makes this the so-far value.
  return makeView(std::move(series), weekScore(weekOf(ref), ref));
}

// Unlike `trend`, this compares the two numbers exactly: 84.9 against 85 is down. Either one
// missing gives no trend.
std::optional<Trend> numberTrendOf(std::optional<double> last, std::optional<double> prev) {
  if (!last || !prev) return std::nullopt;
  if (*last > *prev) return Trend::up;
  if (*last < *prev) return Trend::down;
  return Trend::level;
}

}  // namespace

// The last series entry is the headline; this week so far stands in only when that entry is none.
// Change fields are set only in the second branch. Example: {60, none, 70.4, 74.6} with so far 20
// gives score 74.6, previous 70.4, and the tests expect a delta of 5.
ScoreView makeView(std::vector<std::optional<double>> series, std::optional<double> soFar) {
  ScoreView view;
  const std::optional<double> last = series.empty() ? std::nullopt : series.back();
  const std::optional<double> prev =
      series.size() < 2 ? std::nullopt : series[series.size() - 2];
  if (!last) {
    view.score = soFar;
    view.provisional = soFar.has_value();
  } else {
    view.score = last;
    view.previous = prev;
    if (prev) view.delta = pointsApart(*last, *prev);
    view.trend = trendOf(last, prev);
  }
  view.series = std::move(series);
  view.soFar = soFar;
  return view;
}

ScoreView goalView(const ScoreIndex& index, const Goal& goal, const DateKey& ref, int n) {
  const WeekKey startWeek = weekOf(goal.startDate);
  return viewOf(ref, n, [&](const WeekKey& week, const std::optional<DateKey>& through) {
    // Comparing with the start date's week, not the date, lets the whole start week count.
    if (week < startWeek) return std::optional<double>();
    return goalWeekScore(index, goal, week, through);
  });
}

ScoreView scorecardView(const ScoreIndex& index, ScorecardId scorecard, const DateKey& ref,
                        int n) {
  return viewOf(ref, n, [&](const WeekKey& week, const std::optional<DateKey>& through) {
    return scorecardWeekScore(index, scorecard, week, through);
  });
}

ScoreView planView(const ScoreIndex& index, const DateKey& ref, int n) {
  return viewOf(ref, n, [&](const WeekKey& week, const std::optional<DateKey>& through) {
    return planWeekScore(index, week, through);
  });
}

ScoreView planViewOf(const std::vector<ScoreView>& scorecards) {
  // The first card's length sets the week count; a shorter card gives none for weeks it lacks. No
  // cards gives an empty series and no so-far.
  const std::size_t weeks = scorecards.empty() ? 0 : scorecards.front().series.size();
  std::vector<std::optional<double>> series;
  for (std::size_t week = 0; week < weeks; ++week) {
    std::vector<std::optional<double>> scores;
    for (const ScoreView& card : scorecards) scores.push_back(week < card.series.size() ? card.series[week] : std::nullopt);
    // Uses the same planScoreOf as planWeekScore, so the result matches planView when the cards
    // are in kScorecardIds order.
    series.push_back(planScoreOf(scores));
  }
  std::vector<std::optional<double>> soFar;
  for (const ScoreView& card : scorecards) soFar.push_back(card.soFar);
  return makeView(std::move(series), planScoreOf(soFar));
}

MeasureView measureView(const ScoreIndex& index, const Measure& measure, const Goal& goal,
                        const DateKey& ref, int n) {
  const WeekKey startWeek = weekOf(goal.startDate);
  const auto resultOf = [&](const WeekKey& week, const std::optional<DateKey>& through) {
    // An empty result has no actual either, so a reading from before the start week does not carry
    // into these weeks.
    if (week < startWeek) return WeekResult{};
    return weekResult(measure, index, week, WeekOptions{through, goal.endDate});
  };

  MeasureView view;
  std::vector<std::optional<double>> series;
  for (const WeekKey& week : pastWeeks(n, ref)) {
    view.results.push_back(resultOf(week, std::nullopt));
    series.push_back(view.results.back().score);
  }
  view.soFarResult = resultOf(weekOf(ref), ref);
  // Replaces only the ScoreView part of `view`, leaving `results` and `soFarResult` as filled
  // above. The series is moved, so it must be built first.
  static_cast<ScoreView&>(view) = makeView(std::move(series), view.soFarResult.score);

  const std::size_t count = view.results.size();
  // Taken from the completed weeks, not from the headline, so these stay last week's actuals even
  // when the headline is provisional.
  if (count >= 1) view.lastActual = view.results[count - 1].actual;
  if (count >= 2) view.prevActual = view.results[count - 2].actual;
  view.numberTrend = numberTrendOf(view.lastActual, view.prevActual);
  return view;
}

}  // namespace lumaro
