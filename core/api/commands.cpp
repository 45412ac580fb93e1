#include "api/commands.h"

namespace lumaro {
namespace {

CommandResult ping(CoreState&, const rapidjson::Value&, Time) { return CommandResult::value("\"pong\""); }

constexpr Command kCommands[] = {
    {"ping", ping},
};

}  // namespace

const Command* findCommand(std::string_view name) {
  for (const Command& command : kCommands)
    if (command.name == name) return &command;
  return nullptr;
}

}  // namespace lumaro
