/*
 * Lets a WebDriver session drive the existing view. allow_automation enables automation on the
 * context; on each session start, on_automation_started fills in the app's name and version. Every
 * create-web-view request from that session is answered with the same view.
 */
#include "gtk/automation.h"

#include <cstdio>

namespace lumaro::shell {
namespace {

WebKitWebView* on_create_web_view(WebKitAutomationSession*, gpointer data) {
  // No new view is created; the session gets the view that is already shown.
  return static_cast<ShellState*>(data)->view;
}

void on_automation_started(WebKitWebContext*, WebKitAutomationSession* session, gpointer data) {
  auto* state = static_cast<ShellState*>(data);
  WebKitApplicationInfo* info = webkit_application_info_new();
  webkit_application_info_set_name(info, state->settings.app.name.c_str());
  unsigned major = 0, minor = 0, micro = 0;
  // A version that is not three dotted numbers leaves the unread parts at 0, e.g. "1.4" is
  // reported as 1.4.0.
  std::sscanf(state->settings.app.version.c_str(), "%u.%u.%u", &major, &minor, &micro);
  webkit_application_info_set_version(info, major, minor, micro);
  webkit_automation_session_set_application_info(session, info);
  webkit_application_info_unref(info);
  g_signal_connect(session, "create-web-view", G_CALLBACK(on_create_web_view), state);
}

}  // namespace

void allow_automation(ShellState& state) {
  webkit_web_context_set_automation_allowed(state.context, TRUE);
  g_signal_connect(state.context, "automation-started", G_CALLBACK(on_automation_started),
                   &state);
}

}  // namespace lumaro::shell
