#include "api/commands.h"

#include "api/command_groups.h"
#include "api/link_commands.h"

namespace lumaro {

const Command* findCommand(std::string_view name) {
  for (auto group : {planCommands(), timeCommands(), scoreCommands(), storeCommands(), contentCommands(),
                     wordingCommands(), homeCommands(), checkInCommands(), linkCommands(), frameCommands(),
                     displayCommands(), keepingCommands()})
    for (const Command& command : group)
      if (command.name == name) return &command;
  return nullptr;
}

const TextCommand* findTextCommand(std::string_view name) {
  for (const TextCommand& command : startCommands())
    if (command.name == name) return &command;
  return nullptr;
}

}  // namespace lumaro
