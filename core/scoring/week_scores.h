// Week scores of a goal, a scorecard and the whole plan.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "plan/records.h"
#include "scoring/score_index.h"

namespace lumaro {

// The plain mean of the goal's measure scores for the week; every measure
// weighs the same. None when no measure has a score.
std::optional<double> goalWeekScore(const ScoreIndex& index, const Goal& goal, const WeekKey& week,
                                    const std::optional<DateKey>& through = std::nullopt);

// The scorecard's active goals by rank, ties by creation time.
std::vector<const Goal*> scorecardGoals(std::span<const Goal> goals, ScorecardId scorecard);

// Active goals of other scorecards that are also counted in this one, in plan
// order.
std::vector<const Goal*> alsoInGoals(std::span<const Goal> goals, ScorecardId scorecard);

// The weighted mean of its goals' week scores: with n ranked goals the first
// weighs n and the last 1 (by position, not by the stored rank); a goal counted
// here through `alsoIn` weighs 1. Goals without a score drop out.
std::optional<double> scorecardWeekScore(const ScoreIndex& index, ScorecardId scorecard,
                                         const WeekKey& week,
                                         const std::optional<DateKey>& through = std::nullopt);

// The plain mean of the scored scorecards; each weighs the same whatever its
// number of goals.
std::optional<double> planWeekScore(const ScoreIndex& index, const WeekKey& week,
                                    const std::optional<DateKey>& through = std::nullopt);

}  // namespace lumaro
