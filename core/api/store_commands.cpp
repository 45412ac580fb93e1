#include "api/command_groups.h"

namespace lumaro {

std::span<const Command> storeCommands() { return {}; }

}  // namespace lumaro
