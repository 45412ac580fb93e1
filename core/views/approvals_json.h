/*
 * Declares writeApprovals, the JSON writer for the approvals view.
 */
#pragma once

#include "plan/json_writer.h"
#include "views/approvals.h"

namespace lumaro {

void writeApprovals(JsonWriter& out, const ApprovalsView& view);

}  // namespace lumaro
