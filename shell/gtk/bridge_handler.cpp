/*
 * Connects the page's bridge to WebKit. new_bridge_content_manager injects the bridge script at
 * document start into the top frame of app pages and registers a handler that can reply.
 * on_bridge_message passes each string message to answer_bridge_message with
 * user_downloads_folder. The saved path becomes the promise's value, and an error sentence becomes
 * its rejection.
 */
#include "gtk/bridge_handler.h"

#include <string>

#include "bridge/bridge_dispatch.h"
#include "bridge/bridge_script.h"
#include "save/downloads_folder.h"

namespace lumaro::shell {
namespace {

// Saves are small and the page waits for each; answering on the main thread
// keeps one save finished before the next can start.
gboolean on_bridge_message(WebKitUserContentManager*, JSCValue* message,
                           WebKitScriptMessageReply* reply, gpointer) {
  // The answer starts as a failure, so a message that is not a string gets this sentence without a
  // separate branch.
  Result<std::string> answer = failure<std::string>("The message from the page could not be read.");
  if (jsc_value_is_string(message)) {
    char* payload = jsc_value_to_string(message);
    answer = answer_bridge_message(payload, user_downloads_folder);
    g_free(payload);
  }
  if (answer.ok()) {
    JSCValue* path = jsc_value_new_string(jsc_value_get_context(message), answer.value->c_str());
    webkit_script_message_reply_return_value(reply, path);
    g_object_unref(path);
  } else {
    webkit_script_message_reply_return_error_message(reply, answer.error.c_str());
  }
  // Returning TRUE tells WebKit this handler has dealt with the reply.
  return TRUE;
}

}  // namespace

WebKitUserContentManager* new_bridge_content_manager(const std::string& data_folder) {
  WebKitUserContentManager* manager = webkit_user_content_manager_new();
  // The pattern list ends with nullptr; the script goes only into pages on the app's scheme.
  const char* const app_pages[] = {"lumaro://app/*", nullptr};
  WebKitUserScript* script = webkit_user_script_new(
      bridge_script(data_folder).c_str(), WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
      WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, app_pages, nullptr);
  webkit_user_content_manager_add_script(manager, script);
  webkit_user_script_unref(script);

  webkit_user_content_manager_register_script_message_handler_with_reply(
      manager, kBridgeHandlerName, nullptr);
  // The detailed signal limits this handler to messages sent to the bridge's handler name.
  std::string signal = std::string("script-message-with-reply-received::") + kBridgeHandlerName;
  g_signal_connect(manager, signal.c_str(), G_CALLBACK(on_bridge_message), nullptr);
  return manager;
}

}  // namespace lumaro::shell
