/*
 * Declares the JSON writer for the plans page view.
 */
#pragma once

#include "plan/json_writer.h"
#include "views/plans.h"

namespace lumaro {

void writePlans(JsonWriter& out, const PlansView& plans);

}  // namespace lumaro
