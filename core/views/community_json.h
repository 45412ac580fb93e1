/*
 * Declares the JSON writer for the ready-made goals page.
 */
#pragma once

#include "plan/json_writer.h"
#include "views/community.h"

namespace lumaro {

void writeCommunity(JsonWriter& out, const CommunityView& view);

}  // namespace lumaro
