/*
 * Declares the JSON writers for the New goal page and for the measure dialog.
 */
#pragma once

#include "plan/json_writer.h"
#include "views/measure_dialog.h"
#include "views/new_goal.h"

namespace lumaro {

void writeNewGoal(JsonWriter& out, const NewGoalView& view);

void writeMeasureDialog(JsonWriter& out, const MeasureDialogView& view);

}  // namespace lumaro
