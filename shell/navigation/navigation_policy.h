#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace lumaro::shell {

extern const char* const kAppScheme;  // "lumaro"
extern const char* const kAppHost;    // "app"

// "lumaro://app": the origin the page is served from.
std::string_view app_origin();

// Whether the view may show this address. Only the app's own origin is
// allowed: the bridge is visible to whatever page the view shows.
bool may_navigate_to(std::string_view uri);

// The address to hand to the user's browser or mail program when the page
// asks to leave for `uri`: only on a click of the user's own, and only for an
// address the plan's link rule makes clickable (http, https, mailto). A page
// that tries on its own, or any other address, opens nothing.
std::optional<std::string> outside_address(std::string_view uri, bool user_clicked);

}  // namespace lumaro::shell
