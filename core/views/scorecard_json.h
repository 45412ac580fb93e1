/*
 * Declares writeScorecard, which writes one ScorecardView as JSON.
 */
#pragma once

#include "plan/json_writer.h"
#include "views/scorecard.h"

namespace lumaro {

void writeScorecard(JsonWriter& out, const ScorecardView& view);

}  // namespace lumaro
