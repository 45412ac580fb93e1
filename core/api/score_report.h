// Every score of a plan at once: the plan, its four scorecards, and each goal
// and measure whatever its state.
#pragma once

#include <string>

#include "plan/json_writer.h"
#include "plan/records.h"

namespace lumaro {

// {"plan": ScoreView, "scorecards": {id: ScoreView}, "goals": {id: ScoreView},
//  "measures": {id: MeasureView}}, over `weeks` completed weeks before `today`.
void writeScoreReport(JsonWriter& out, const Plan& plan, const DateKey& today, int weeks);

}  // namespace lumaro
