#pragma once

namespace lumaro::shell {

// The name of the script message handler that carries the page's calls.
extern const char* const kBridgeHandlerName;

// Injected into every page before its own scripts: defines the bridge object
// whose presence tells the page that it runs inside the desktop shell.
extern const char* const kBridgeScript;

}  // namespace lumaro::shell
