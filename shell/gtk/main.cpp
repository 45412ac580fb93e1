#include <gtk/gtk.h>

#include <cstdio>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/stack_thread.h"
#include "app/startup_settings.h"
#include "gtk/main_window.h"
#include "gtk/shell_state.h"
#include "gtk/web_view.h"

using namespace lumaro::shell;

namespace {

int could_not_start(const std::string& reason) {
  std::fprintf(stderr, "Lumaro could not start: %s\n", reason.c_str());
  return 1;
}

void on_activate(GApplication* application, gpointer data) {
  auto* state = static_cast<ShellState*>(data);
  if (state->window != nullptr) {
    gtk_window_present(state->window);
    return;
  }
  create_web_view(*state);
  open_main_window(GTK_APPLICATION(application), *state);
}

}  // namespace

int main(int argc, char** argv) {
  ShellState state;
  // The settings are built on a thread with a large stack, as on platforms
  // whose main thread has a small one.
  if (!run_on_thread_with_stack(kStartupStackBytes,
                                [&] { state.settings = build_startup_settings(); })) {
    std::fprintf(stderr, "unable to create thread with 8MiB stack\n");
    return 1;
  }

  gtk_parse_args(&argc, &argv);  // takes GTK's own options such as --display
  Result<CommandLine> line = read_command_line(std::vector<std::string>(argv + 1, argv + argc));
  if (!line.ok()) {
    std::fprintf(stderr, "%s\n%s", line.error.c_str(), kUsage);
    return 2;
  }
  state.command_line = *line.value;
  if (state.command_line.show_help) {
    std::fputs(kUsage, stdout);
    return 0;
  }
  if (state.command_line.show_version) {
    std::printf("%s %s\n", state.settings.app.name.c_str(), state.settings.app.version.c_str());
    return 0;
  }

  g_set_application_name(state.settings.app.name.c_str());
  if (!gtk_init_check(nullptr, nullptr)) return could_not_start("the display could not be opened.");

  // A second start shows the running window instead of opening another view
  // on the same storage. A driven instance stays apart from the user's.
  GApplicationFlags flags =
      state.command_line.automation ? G_APPLICATION_NON_UNIQUE : G_APPLICATION_DEFAULT_FLAGS;
  GtkApplication* application = gtk_application_new(state.settings.app.id.c_str(), flags);
  g_signal_connect(application, "activate", G_CALLBACK(on_activate), &state);

  GError* error = nullptr;
  if (!g_application_register(G_APPLICATION(application), nullptr, &error)) {
    std::string reason = error->message;
    g_error_free(error);
    g_object_unref(application);
    return could_not_start(reason);
  }
  char* program[] = {argv[0], nullptr};
  int status = g_application_run(G_APPLICATION(application), 1, program);
  g_object_unref(application);
  return status;
}
