#include "bridge/bridge_script.h"

namespace lumaro::shell {

const char* const kBridgeHandlerName = "lumaro";

// The call travels as JSON text: a payload holding a function or a symbol
// would never settle. A value JSON cannot hold rejects instead of throwing,
// so the page always gets a promise back. The handler is captured now so a
// page script cannot swap it later.
const char* const kBridgeScript = R"JS((() => {
  const handler = window.webkit.messageHandlers.lumaro;
  const shell = Object.freeze({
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

}  // namespace lumaro::shell
