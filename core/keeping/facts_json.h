// A plan's facts as the page receives them beside a plan or a change:
// {"lineage", "updatedAt", "isSample", "blank", "real", "privateParts",
//  "seedMarker", "card": {"title", "empty", "counts", "lastChanged"}}.
#pragma once

#include "plan/json_writer.h"
#include "plan/records.h"

namespace lumaro {

void writeFacts(JsonWriter& out, const Plan& plan);

}  // namespace lumaro
