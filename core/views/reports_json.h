/*
 * Declares the one call that writes a whole ReportsView as JSON.
 */
#pragma once

#include "plan/json_writer.h"
#include "views/reports.h"

namespace lumaro {

void writeReports(JsonWriter& out, const ReportsView& view);

}  // namespace lumaro
