// The WebAssembly module's export over the one store. Plain C exports rather
// than embind: embind builds its invokers with `new Function`, which the page's
// content security policy (rightly) forbids.
#include <emscripten/emscripten.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "api/handle.h"

namespace {

lumaro::CoreState& coreState() {
  static lumaro::CoreState state;  // the one store of the page
  return state;
}

}  // namespace

extern "C" {

// Answers one request; the answer is NUL-terminated UTF-8 from malloc, which
// the caller frees. JSON never holds a raw NUL, so the terminator is safe.
EMSCRIPTEN_KEEPALIVE char* lumaro_handle(const char* request, std::size_t length) {
  using namespace std::chrono;
  double now = static_cast<double>(duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count());
  std::string answer = lumaro::handle(coreState(), std::string_view(request, length), now);
  char* out = static_cast<char*>(std::malloc(answer.size() + 1));
  std::memcpy(out, answer.c_str(), answer.size() + 1);
  return out;
}

}
