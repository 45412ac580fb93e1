#pragma once

#include <webkit2/webkit2.h>

#include <string>

namespace lumaro::shell {

// A content manager that gives every page of the app the bridge object and
// answers its calls; the bridge names the folder that keeps the plan.
WebKitUserContentManager* new_bridge_content_manager(const std::string& data_folder);

}  // namespace lumaro::shell
