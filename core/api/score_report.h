// Every score of a plan at once: the plan, its four scorecards, and each goal
// and measure whatever its state.
#pragma once

#include <string>

#include "plan/json_writer.h"
#include "plan/records.h"
#include "scoring/score_index.h"

namespace lumaro {

// {"plan": ScoreView, "scorecards": {id: ScoreView}, "goals": {id: ScoreView},
//  "measures": {id: MeasureView}}, over `weeks` completed weeks before `today`.
// `index` is the plan's score index.
void writeScoreReport(JsonWriter& out, const Plan& plan, const ScoreIndex& index, const DateKey& today,
                      int weeks);

}  // namespace lumaro
