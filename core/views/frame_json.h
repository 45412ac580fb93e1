/*
 * Declares the writer that turns a FrameView into JSON.
 */
#pragma once

#include "plan/json_writer.h"
#include "views/frame.h"

namespace lumaro {

void writeFrame(JsonWriter& out, const FrameView& frame);

}  // namespace lumaro
