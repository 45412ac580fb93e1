/*
 * Decides which addresses the view may show and which ones the user's own clicks may send outside.
 * outside_address checks may_navigate_to first, so an app address does not open outside, and
 * leaves the choice of scheme to clickableHref.
 */
#include "navigation/navigation_policy.h"

#include "plan/links.h"

namespace lumaro::shell {

const char* const kAppScheme = "lumaro";
const char* const kAppHost = "app";

std::string_view app_origin() { return "lumaro://app"; }

bool may_navigate_to(std::string_view uri) {
  std::string_view origin = app_origin();
  if (!uri.starts_with(origin)) return false;
  std::string_view rest = uri.substr(origin.size());
  // "lumaro://app.evil/" or "lumaro://app@evil/" must not pass as the app.
  return rest.empty() || rest.front() == '/' || rest.front() == '?' || rest.front() == '#';
}

}  // namespace lumaro::shell

namespace lumaro::shell {

std::optional<std::string> outside_address(std::string_view uri, bool user_clicked) {
  if (!user_clicked || may_navigate_to(uri)) return std::nullopt;
  return clickableHref(uri);
}

}  // namespace lumaro::shell
