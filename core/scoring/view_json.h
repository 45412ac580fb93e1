// Score views as JSON, with the field names the page reads.
#pragma once

#include "plan/json_writer.h"
#include "scoring/views.h"

namespace lumaro {

void writeWeekResult(JsonWriter& out, const WeekResult& result);
void writeScoreView(JsonWriter& out, const ScoreView& view);
void writeMeasureView(JsonWriter& out, const MeasureView& view);

}  // namespace lumaro
