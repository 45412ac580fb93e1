#pragma once

#include <string_view>

namespace lumaro::shell {

extern const char* const kAppScheme;  // "lumaro"
extern const char* const kAppHost;    // "app"

// "lumaro://app": the origin the page is served from.
std::string_view app_origin();

// Whether the view may show this address. Only the app's own origin is
// allowed: the bridge is visible to whatever page the view shows.
bool may_navigate_to(std::string_view uri);

}  // namespace lumaro::shell
