// What the boundary does with requests that are not what the page sends.
#include <gtest/gtest.h>

#include "api/handle.h"

namespace lumaro {
namespace {

TEST(Handle, RefusesBytesThatAreNotUtf8AndKeepsNothing) {
  CoreState state;
  const std::string plan =
      R"({"command":"checkPlan","args":{"plan":{"schema":1,"name":"Am I cal)" "\x93\xe5" R"("}}})";
  EXPECT_EQ(handle(state, plan, 0), R"({"ok":false,"error":"The request is not UTF-8 text."})");
  EXPECT_FALSE(state.open);
}

}  // namespace
}  // namespace lumaro
