#include "api/commands.h"

#include "api/command_groups.h"

namespace lumaro {

const Command* findCommand(std::string_view name) {
  for (auto group : {planCommands(), timeCommands(), scoreCommands(), storeCommands(), contentCommands(),
                     wordingCommands(), frameCommands(), homeCommands(), checkInCommands(),
                     displayCommands(), keepingCommands()})
    for (const Command& command : group)
      if (command.name == name) return &command;
  return nullptr;
}

}  // namespace lumaro
