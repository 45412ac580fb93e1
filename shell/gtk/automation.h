#pragma once

#include "gtk/shell_state.h"

namespace lumaro::shell {

// Lets WebKitWebDriver drive the window (the --automation flag, for tests):
// a session gets the one view that shows the page.
void allow_automation(ShellState& state);

}  // namespace lumaro::shell
