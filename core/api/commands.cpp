#include "api/commands.h"

#include "api/command_groups.h"
#include "api/link_commands.h"

namespace lumaro {

CommandResult runOnOpenPlan(CoreState& state, Args& args, Time nowMs, OpenPlanFn run) {
  if (!state.open) return CommandResult::error(std::string(kNoPlanOpen));
  OnOpenPlan call{state, *state.open, args.today(state, nowMs), state.fixedNow.value_or(nowMs)};
  if (!args.ok()) return CommandResult::error(args);
  return run(call, args);
}

std::span<const std::span<const Command>> commandGroups() {
  static const std::span<const Command> kGroups[] = {
      planCommands(),    timeCommands(),    scoreCommands(),    storeCommands(), contentCommands(),
      wordingCommands(), homeCommands(),    checkInCommands(),  linkCommands(),  frameCommands(),
      displayCommands(), keepingCommands(), coachingCommands(),
  };
  return kGroups;
}

const Command* findCommand(std::string_view name) {
  for (std::span<const Command> group : commandGroups())
    for (const Command& command : group)
      if (command.name == name) return &command;
  return nullptr;
}

}  // namespace lumaro
