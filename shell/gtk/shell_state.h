#pragma once

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include "app/command_line.h"
#include "app/startup_settings.h"

namespace lumaro::shell {

// What the running program holds: built once at start, then read by the
// GTK and WebKit callbacks, all on the main thread.
struct ShellState {
  StartupSettings settings;
  CommandLine command_line;
  WebKitWebContext* context = nullptr;
  WebKitWebView* view = nullptr;
  GtkWindow* window = nullptr;
};

}  // namespace lumaro::shell
