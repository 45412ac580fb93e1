/*
 * Declares writeHome, which writes a HomeView as JSON.
 */
#pragma once

#include "plan/json_writer.h"
#include "views/home.h"

namespace lumaro {

void writeHome(JsonWriter& out, const HomeView& home);

}  // namespace lumaro
