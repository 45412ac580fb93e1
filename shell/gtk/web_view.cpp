#include "gtk/web_view.h"

#include <string>

#include "gtk/asset_scheme.h"
#include "gtk/automation.h"
#include "gtk/bridge_handler.h"
#include "gtk/mark_reporter.h"
#include "navigation/navigation_policy.h"

namespace lumaro::shell {
namespace {

std::string user_folder(const char* base) {
  gchar* path = g_build_filename(base, "lumaro", nullptr);
  std::string folder = path;
  g_free(path);
  return folder;
}

// A data manager with folders keeps local storage (the user's plan) across
// restarts; the default one is ephemeral.
WebKitWebContext* new_persistent_context() {
  std::string data = user_folder(g_get_user_data_dir());
  std::string cache = user_folder(g_get_user_cache_dir());
  WebKitWebsiteDataManager* manager = webkit_website_data_manager_new(
      "base-data-directory", data.c_str(), "base-cache-directory", cache.c_str(), nullptr);
  WebKitWebContext* context = webkit_web_context_new_with_website_data_manager(manager);
  g_object_unref(manager);
  webkit_web_context_set_cache_model(context, WEBKIT_CACHE_MODEL_DOCUMENT_VIEWER);
  // The page needs nothing from the file system: the web process may run
  // confined (bubblewrap, which WebKitGTK depends on).
  webkit_web_context_set_sandbox_enabled(context, TRUE);
  return context;
}

WebKitNavigationAction* navigation_of(WebKitPolicyDecision* decision) {
  return webkit_navigation_policy_decision_get_navigation_action(
      WEBKIT_NAVIGATION_POLICY_DECISION(decision));
}

const char* requested_uri(WebKitPolicyDecision* decision) {
  return webkit_uri_request_get_uri(webkit_navigation_action_get_request(navigation_of(decision)));
}

// A plan's web and mail links, clicked by the user, open in the user's own
// browser or mail program; the view itself never leaves the app.
void open_outside_if_clicked(WebKitWebView* view, WebKitPolicyDecision* decision) {
  WebKitNavigationAction* action = navigation_of(decision);
  bool clicked = webkit_navigation_action_is_user_gesture(action) &&
                 webkit_navigation_action_get_navigation_type(action) ==
                     WEBKIT_NAVIGATION_TYPE_LINK_CLICKED;
  auto address = outside_address(requested_uri(decision), clicked);
  if (!address) return;
  GtkWidget* window = gtk_widget_get_toplevel(GTK_WIDGET(view));
  GError* error = nullptr;
  if (!gtk_show_uri_on_window(GTK_IS_WINDOW(window) ? GTK_WINDOW(window) : nullptr,
                              address->c_str(), GDK_CURRENT_TIME, &error)) {
    g_warning("The link could not be opened: %s", error->message);
    g_error_free(error);
  }
}

// The view shows only the app's own pages and opens no other windows, and
// nothing is downloaded behind the page's back: files leave through the
// bridge alone.
gboolean on_decide_policy(WebKitWebView* view, WebKitPolicyDecision* decision,
                          WebKitPolicyDecisionType type, gpointer) {
  switch (type) {
    case WEBKIT_POLICY_DECISION_TYPE_NAVIGATION_ACTION:
      if (may_navigate_to(requested_uri(decision))) return FALSE;
      open_outside_if_clicked(view, decision);
      webkit_policy_decision_ignore(decision);
      return TRUE;
    case WEBKIT_POLICY_DECISION_TYPE_NEW_WINDOW_ACTION:
      open_outside_if_clicked(view, decision);
      webkit_policy_decision_ignore(decision);
      return TRUE;
    case WEBKIT_POLICY_DECISION_TYPE_RESPONSE:
      if (webkit_response_policy_decision_is_mime_type_supported(
              WEBKIT_RESPONSE_POLICY_DECISION(decision))) {
        return FALSE;
      }
      webkit_policy_decision_ignore(decision);
      return TRUE;
  }
  return FALSE;
}

// A crashed page would leave an empty window; the plan is in local storage,
// so showing the page again loses nothing that was saved.
void on_web_process_terminated(WebKitWebView* view, WebKitWebProcessTerminationReason reason,
                               gpointer) {
  if (reason == WEBKIT_WEB_PROCESS_CRASHED) webkit_web_view_reload(view);
}

}  // namespace

void create_web_view(ShellState& state) {
  state.context = new_persistent_context();
  register_asset_scheme(state);
  if (state.command_line.automation) allow_automation(state);

  WebKitUserContentManager* content = new_bridge_content_manager(user_folder(g_get_user_data_dir()));
  if (state.command_line.report_marks) add_mark_reporter(content, state.command_line.empty_page);
  state.view = WEBKIT_WEB_VIEW(g_object_new(
      WEBKIT_TYPE_WEB_VIEW, "web-context", state.context, "user-content-manager", content,
      "is-controlled-by-automation", state.command_line.automation ? TRUE : FALSE, nullptr));
  g_object_unref(content);
  // The page is a few cards and charts: drawn without compositing layers it
  // starts faster and holds far less memory (docs/performance.md), and it
  // needs no GPU.
  webkit_settings_set_hardware_acceleration_policy(webkit_web_view_get_settings(state.view),
                                                   WEBKIT_HARDWARE_ACCELERATION_POLICY_NEVER);
  g_signal_connect(state.view, "decide-policy", G_CALLBACK(on_decide_policy), nullptr);
  g_signal_connect(state.view, "web-process-terminated", G_CALLBACK(on_web_process_terminated),
                   nullptr);
}

}  // namespace lumaro::shell
