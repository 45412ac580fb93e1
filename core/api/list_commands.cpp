// The lists: the view of every list, and what its small forms say of what was typed.
#include "api/command_groups.h"
#include "views/lists_json.h"

namespace lumaro {
namespace {

CommandResult listsCommand(OnOpenPlan& call, Args&) {
  return written([&](JsonWriter& out) { writeLists(out, buildLists(call.open.plan, call.open.index, call.today, {})); });
}

// {name, line} -> {name: the new list's problem or null, lineReady}
CommandResult listsCheckCommand(CoreState&, Args& args, Time) {
  const std::string name = args.optionalText("name").value_or("");
  const std::string line = args.optionalText("line").value_or("");
  if (!args.ok()) return CommandResult::error(args);
  return written([&](JsonWriter& out) { writeListsCheck(out, checkLists(name, line)); });
}

}  // namespace

std::span<const Command> listCommands() {
  static constexpr Command kCommands[] = {
      {"lists", onOpenPlan<listsCommand>},
      {"listsCheck", listsCheckCommand},
  };
  return kCommands;
}

}  // namespace lumaro
