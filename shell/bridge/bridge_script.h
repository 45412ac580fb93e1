#pragma once

#include <string>
#include <string_view>

namespace lumaro::shell {

// The name of the script message handler that carries the page's calls.
extern const char* const kBridgeHandlerName;

// Injected into every page before its own scripts: defines the bridge object
// whose presence tells the page that it runs inside the desktop shell, and
// which names the folder where the app keeps the plan (shown in Settings).
std::string bridge_script(std::string_view data_folder);

}  // namespace lumaro::shell
