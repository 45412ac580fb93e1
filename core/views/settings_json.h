/*
 * Declares writeSettings, which writes one SettingsView as JSON.
 */
#pragma once

#include "plan/json_writer.h"
#include "views/settings.h"

namespace lumaro {

void writeSettings(JsonWriter& out, const SettingsView& view);

}  // namespace lumaro
