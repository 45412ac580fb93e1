/*
 * Prints the app's start-up marks as they arrive. add_mark_reporter injects kMarkScript, plus
 * kEmptyPaintScript when empty_page is set, at document start into app pages. It also registers a
 * handler whose on_mark turns each string message into a line with mark_line and writes that line
 * to standard output.
 */
#include "gtk/mark_reporter.h"

#include <cstdio>
#include <string>

#include "measure/paint_report.h"

namespace lumaro::shell {
namespace {

void on_mark(WebKitUserContentManager*, WebKitJavascriptResult* result, gpointer) {
  JSCValue* value = webkit_javascript_result_get_js_value(result);
  // Non-string messages, and messages that mark_line refuses, are dropped silently, so only
  // well-formed lines reach standard output.
  if (!jsc_value_is_string(value)) return;
  char* message = jsc_value_to_string(value);
  Result<std::string> line = mark_line(message);
  g_free(message);
  if (!line.ok()) return;
  // Flushed at once: the benchmark times the line's arrival.
  std::fputs(line.value->c_str(), stdout);
  std::fflush(stdout);
}

void add_script(WebKitUserContentManager* manager, const char* source) {
  // The pattern list ends with nullptr; the scripts go only into the top frame of pages on the
  // app's scheme.
  const char* const app_pages[] = {"lumaro://app/*", nullptr};
  WebKitUserScript* script =
      webkit_user_script_new(source, WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
                             WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, app_pages, nullptr);
  webkit_user_content_manager_add_script(manager, script);
  webkit_user_script_unref(script);
}

}  // namespace

void add_mark_reporter(WebKitUserContentManager* manager, bool empty_page) {
  add_script(manager, kMarkScript);
  if (empty_page) add_script(manager, kEmptyPaintScript);
  // The handler has no reply channel: marks only go from the page to the shell.
  webkit_user_content_manager_register_script_message_handler(manager, kMarkHandlerName);
  std::string signal = std::string("script-message-received::") + kMarkHandlerName;
  g_signal_connect(manager, signal.c_str(), G_CALLBACK(on_mark), nullptr);
}

}  // namespace lumaro::shell
