#pragma once

#include "gtk/shell_state.h"

namespace lumaro::shell {

// The web context with persistent storage and the app's scheme, and the one
// view that shows the page. Fills state.context and state.view.
void create_web_view(ShellState& state);

}  // namespace lumaro::shell
