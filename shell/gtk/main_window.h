#pragma once

#include "gtk/shell_state.h"

namespace lumaro::shell {

// The window "main" around the view, loading the page. Closing it ends the
// program (it is the application's only window).
void open_main_window(GtkApplication* application, ShellState& state);

}  // namespace lumaro::shell
