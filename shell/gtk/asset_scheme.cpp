/*
 * Answers requests on the app's custom scheme with the embedded files. on_asset_request refuses
 * any URI that may_navigate_to rejects. It then gets a body and headers from respond_to, or from
 * empty_page_response when the command line asks for the empty page, and hands them to WebKit as
 * an in-memory stream. register_asset_scheme passes the ShellState by address, so that state must
 * outlive the web context.
 */
#include "gtk/asset_scheme.h"

#include <libsoup/soup.h>

#include <string>

#include "assets/asset_response.h"
#include "measure/paint_report.h"
#include "navigation/navigation_policy.h"

namespace lumaro::shell {
namespace {

void finish_with_error(WebKitURISchemeRequest* request, const std::string& sentence) {
  // Every failure, whatever its cause, reaches WebKit as a not-found error carrying the sentence.
  GError* error = g_error_new_literal(G_IO_ERROR, G_IO_ERROR_NOT_FOUND, sentence.c_str());
  webkit_uri_scheme_request_finish_error(request, error);
  g_error_free(error);
}

void on_asset_request(WebKitURISchemeRequest* request, gpointer data) {
  const ShellState& state = *static_cast<const ShellState*>(data);
  if (!may_navigate_to(webkit_uri_scheme_request_get_uri(request))) {
    finish_with_error(request, "Only the app's own address is served.");
    return;
  }
  // The empty page stands in for every path, as the app's page does.
  Result<AssetResponse> answer =
      state.command_line.empty_page
          ? success(empty_page_response(state.settings.policy))
          : respond_to(state.settings.assets, state.settings.policy,
                       webkit_uri_scheme_request_get_path(request));
  if (!answer.ok()) {
    finish_with_error(request, answer.error);
    return;
  }

  // The body is moved to the heap so the GBytes can point at it without copying. The free function
  // deletes the string once the last reference to the bytes is dropped.
  auto* body = new std::string(std::move(answer.value->body));
  GBytes* bytes = g_bytes_new_with_free_func(
      body->data(), body->size(), [](gpointer text) { delete static_cast<std::string*>(text); },
      body);
  GInputStream* stream = g_memory_input_stream_new_from_bytes(bytes);
  WebKitURISchemeResponse* response =
      webkit_uri_scheme_response_new(stream, static_cast<gint64>(g_bytes_get_size(bytes)));
  webkit_uri_scheme_response_set_status(response, 200, "OK");

  // The content type must be a header of its own: set_content_type alone
  // leaves the response without one, and WebAssembly streaming then refuses.
  SoupMessageHeaders* headers = soup_message_headers_new(SOUP_MESSAGE_HEADERS_RESPONSE);
  for (const auto& [name, value] : answer.value->headers) {
    soup_message_headers_append(headers, name.c_str(), value.c_str());
    // Besides going into the header list, Content-Type is also set through the dedicated call.
    if (name == "Content-Type") {
      webkit_uri_scheme_response_set_content_type(response, value.c_str());
    }
  }
  webkit_uri_scheme_response_set_http_headers(response, headers);  // takes the headers
  webkit_uri_scheme_request_finish_with_response(request, response);

  // Once the response is handed over, this function releases its own references; the body string
  // lives on until no reference to the bytes remains.
  g_object_unref(response);
  g_object_unref(stream);
  g_bytes_unref(bytes);
}

}  // namespace

void register_asset_scheme(ShellState& state) {
  webkit_web_context_register_uri_scheme(state.context, kAppScheme, on_asset_request, &state,
                                         nullptr);
}

}  // namespace lumaro::shell
