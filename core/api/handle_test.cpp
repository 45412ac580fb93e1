// What the boundary does with requests that are not what the page sends.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "api/commands.h"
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

// A name in two tables would answer from the first only; the page's names
// test reads this list through the `commands` command.
TEST(CommandGroups, NameEachCommandAndDomainOnce) {
  std::set<std::string_view> names;
  std::set<std::string_view> domains;
  for (const CommandGroup& group : commandGroups()) {
    EXPECT_TRUE(domains.insert(group.domain).second) << group.domain;
    for (const Command& command : group.commands) {
      EXPECT_TRUE(names.insert(command.name).second) << command.name;
      EXPECT_EQ(findCommand(command.name), &command);
    }
    for (const TextCommand& command : group.textCommands) {
      EXPECT_TRUE(names.insert(command.name).second) << command.name;
      EXPECT_EQ(findTextCommand(command.name), &command);
    }
  }
  EXPECT_TRUE(names.contains("commands"));
}

}  // namespace
}  // namespace lumaro
