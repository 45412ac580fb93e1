// The check-ins and the goals as CSV files for a spreadsheet. Neither fails
// on a plan whose links are broken: cells that would come from a missing
// goal or measure are left empty.
#pragma once

#include <string>

#include "plan/records.h"
#include "scoring/score_index.h"

namespace lumaro {

// One row per check-in, by date and then by the time it was made.
std::string checkInsCsv(const Plan& plan);

// One row per goal, by scorecard, then state (active, done, later), then
// rank; "Score last week" is the goal's headline score as of `today`.
std::string goalsCsv(const Plan& plan, const ScoreIndex& index, const DateKey& today);

}  // namespace lumaro
