// Runs of good weeks and of check-in days.
#pragma once

#include <vector>

#include "plan/records.h"
#include "scoring/score_index.h"

namespace lumaro {

// Completed weeks in a row, back from last week and at most `max`, whose goal
// week score reads "Good" or better. A week without a score ends the run.
int goodWeekStreak(const ScoreIndex& index, const Goal& goal, const DateKey& ref, int max = 26);

// Days in a row holding a check-in of any measure, ending at `ref`, or at the
// day before while `ref` has none yet.
int checkInDayStreak(const std::vector<CheckIn>& checkIns, const DateKey& ref);

}  // namespace lumaro
