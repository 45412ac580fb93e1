#include "api/command_groups.h"

namespace lumaro {

std::span<const Command> wordingCommands() { return {}; }

}  // namespace lumaro
