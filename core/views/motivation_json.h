/*
 * Declares the JSON writers for the motivation view and for a keepsake check.
 */
#pragma once

#include "plan/json_writer.h"
#include "views/motivation.h"

namespace lumaro {

void writeMotivation(JsonWriter& out, const MotivationView& view);
void writeKeepsakeCheck(JsonWriter& out, const KeepsakeCheck& check);

}  // namespace lumaro
