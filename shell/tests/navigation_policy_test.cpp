/*
 * Checks the two navigation rules. may_navigate_to admits only the app origin followed by nothing,
 * a path, a query or a fragment. outside_address opens only clicked http, https and mailto
 * addresses.
 */
#include "navigation/navigation_policy.h"

#include <gtest/gtest.h>

namespace lumaro::shell {
namespace {

TEST(NavigationPolicy, AllowsOnlyTheAppsOwnOrigin) {
  // Each of these fails: a host that merely begins with "app", a user part, a port and another
  // host. So do a blob: address wrapping the app origin and the empty string.
  const std::pair<const char*, bool> cases[] = {
      {"lumaro://app/index.html", true},
      {"lumaro://app/", true},
      {"lumaro://app", true},
      {"lumaro://app/index.html#goal.g1", true},
      {"lumaro://app?x=1", true},
      {"http://example.invalid/", false},
      {"https://app/", false},
      {"file:///etc/passwd", false},
      {"about:blank", false},
      {"data:text/html,<script>1</script>", false},
      {"blob:lumaro://app/1234", false},
      {"lumaro://app.evil.example/", false},
      {"lumaro://app@evil.example/", false},
      {"lumaro://app:8080/", false},
      {"lumaro://other/index.html", false},
      {"", false},
  };
  for (const auto& [uri, allowed] : cases) EXPECT_EQ(may_navigate_to(uri), allowed) << uri;
}

TEST(NavigationPolicy, OpensOutsideOnlyClickedWebAndMailAddresses) {
  struct Case {
    const char* uri;
    bool clicked;
    const char* opens;  // nullptr: nothing opens
  };
  // The app's own address opens nothing outside even when clicked, because the view may show it
  // itself.
  const Case cases[] = {
      {"https://example.org/a?b=1", true, "https://example.org/a?b=1"},
      {"http://example.org/", true, "http://example.org/"},
      {"mailto:sam@example.org", true, "mailto:sam@example.org"},
      {"https://example.org/", false, nullptr},
      {"javascript:alert(1)", true, nullptr},
      {"data:text/html,<b>x</b>", true, nullptr},
      {"file:///etc/passwd", true, nullptr},
      {"lumaro://app/index.html", true, nullptr},
      {"about:blank", true, nullptr},
      {"", true, nullptr},
  };
  for (const auto& c : cases) {
    auto opens = outside_address(c.uri, c.clicked);
    if (c.opens == nullptr) {
      EXPECT_FALSE(opens.has_value()) << c.uri;
    } else {
      // value_or("") keeps a missing result from throwing, so the comparison fails instead.
      EXPECT_EQ(opens.value_or(""), c.opens) << c.uri;
    }
  }
}

}  // namespace
}  // namespace lumaro::shell
