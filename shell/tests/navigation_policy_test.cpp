#include "navigation/navigation_policy.h"

#include <gtest/gtest.h>

namespace lumaro::shell {
namespace {

TEST(NavigationPolicy, AllowsOnlyTheAppsOwnOrigin) {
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

}  // namespace
}  // namespace lumaro::shell
