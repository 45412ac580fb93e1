// Headlines of weekly series: the last completed week's score, or this week
// so far (marked provisional) while last week has none.
#pragma once

#include <optional>
#include <vector>

#include "plan/records.h"
#include "scoring/score_index.h"
#include "scoring/trends.h"
#include "scoring/week_result.h"

namespace lumaro {

// The number of completed weeks a view looks back over unless asked otherwise.
inline constexpr int kViewWeeks = 12;

struct ScoreView {
  std::optional<double> score;      // last completed week, or this week so far
  bool provisional = false;         // true only when `score` is this week so far
  std::optional<double> previous;   // the week before last
  std::optional<int> delta;         // points from `previous` to `score`
  std::optional<Trend> trend;
  std::vector<std::optional<double>> series;  // completed weeks, oldest first
  std::optional<double> soFar;      // this week, Monday through the reference day
};

struct MeasureView : ScoreView {
  std::vector<WeekResult> results;  // one per week of the series, oldest first
  WeekResult soFarResult;
  std::optional<double> lastActual;  // the last completed week's actual
  std::optional<double> prevActual;  // the week before's
  std::optional<Trend> numberTrend;  // of the actuals themselves, with no tolerance
};

ScoreView makeView(std::vector<std::optional<double>> series, std::optional<double> soFar);

// Weeks before the goal's start week have no score. `ref` is today's key.
ScoreView goalView(const ScoreIndex& index, const Goal& goal, const DateKey& ref,
                   int n = kViewWeeks);

ScoreView scorecardView(const ScoreIndex& index, ScorecardId scorecard, const DateKey& ref,
                        int n = kViewWeeks);

ScoreView planView(const ScoreIndex& index, const DateKey& ref, int n = kViewWeeks);

// `goal` is the measure's own goal: its start cuts the series, its end date
// decides when a thing never done has run out.
MeasureView measureView(const ScoreIndex& index, const Measure& measure, const Goal& goal,
                        const DateKey& ref, int n = kViewWeeks);

}  // namespace lumaro
