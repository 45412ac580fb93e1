#pragma once

#include "gtk/shell_state.h"

namespace lumaro::shell {

// Serves the embedded page on lumaro://app/.
void register_asset_scheme(ShellState& state);

}  // namespace lumaro::shell
