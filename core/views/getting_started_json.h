/*
 * Declares the JSON writers for the Getting Started page view and for one flow step.
 */
#pragma once

#include "plan/json_writer.h"
#include "views/getting_started.h"

namespace lumaro {

void writeStart(JsonWriter& out, const StartView& view);
void writeStartFlow(JsonWriter& out, const StartFlowView& view);

}  // namespace lumaro
