#include "bridge/bridge_script.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

namespace lumaro::shell {
namespace {

// The call travels as JSON text: a payload holding a function or a symbol
// would never settle. A value JSON cannot hold rejects instead of throwing,
// so the page always gets a promise back. The handler is captured now so a
// page script cannot swap it later.
constexpr std::string_view kScriptHead = R"JS((() => {
  const handler = window.webkit.messageHandlers.lumaro;
  const shell = Object.freeze({
    dataFolder: )JS";

constexpr std::string_view kScriptTail = R"JS(,
    invoke(command, args) {
      try {
        return handler.postMessage(JSON.stringify({ command, args }));
      } catch (error) {
        return Promise.reject(error);
      }
    },
  });
  Object.defineProperty(window, '__LUMARO_SHELL__', {
    value: shell,
    enumerable: true,
    writable: false,
    configurable: false,
  });
})();
)JS";

// The folder as a JavaScript string: JSON text, with the two line ends JSON
// allows raw but older JavaScript does not escaped as well.
std::string script_string(std::string_view text) {
  rapidjson::StringBuffer buffer;
  rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
  writer.String(text.data(), static_cast<rapidjson::SizeType>(text.size()));
  std::string json(buffer.GetString(), buffer.GetSize());
  std::string out;
  for (std::size_t i = 0; i < json.size(); ++i) {
    if (json.compare(i, 3, "\xE2\x80\xA8") == 0) {
      out += "\\u2028";
      i += 2;
    } else if (json.compare(i, 3, "\xE2\x80\xA9") == 0) {
      out += "\\u2029";
      i += 2;
    } else {
      out += json[i];
    }
  }
  return out;
}

}  // namespace

const char* const kBridgeHandlerName = "lumaro";

std::string bridge_script(std::string_view data_folder) {
  std::string script(kScriptHead);
  script += script_string(data_folder);
  script += kScriptTail;
  return script;
}

}  // namespace lumaro::shell
