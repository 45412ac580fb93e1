// The plan's score from the scorecards' scores already made: a view that
// shows the four scorecards and the plan (Home) need not score every
// scorecard a second time for the plan.
#pragma once

#include <optional>
#include <vector>

#include "scoring/views.h"

namespace lumaro {

// The mean of the scorecards' week scores, in scorecard order, as
// planWeekScore takes it (none when no scorecard has one).
std::optional<double> planScoreOf(const std::vector<std::optional<double>>& scorecardScores);

// What planView gives, from the four scorecards' views made for the same day
// and number of weeks, in scorecard order.
ScoreView planViewOf(const std::vector<ScoreView>& scorecards);

}  // namespace lumaro
