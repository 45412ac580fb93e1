#pragma once

#include <webkit2/webkit2.h>

namespace lumaro::shell {

// A content manager that gives every page of the app the bridge object and
// answers its calls.
WebKitUserContentManager* new_bridge_content_manager();

}  // namespace lumaro::shell
