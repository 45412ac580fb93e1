#include "api/command_groups.h"

namespace lumaro {

std::span<const Command> contentCommands() { return {}; }

}  // namespace lumaro
