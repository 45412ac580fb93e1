// The command that tells the page whether a plan's link field opens as a link.
#pragma once

#include <span>

#include "api/commands.h"

namespace lumaro {

std::span<const Command> linkCommands();

}  // namespace lumaro
