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

double nowMs() {
  using namespace std::chrono;
  return static_cast<double>(duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count());
}

// The answer as NUL-terminated UTF-8 from malloc, which the caller frees.
// JSON never holds a raw NUL, so the terminator is safe.
char* answerText(const std::string& answer) {
  char* out = static_cast<char*>(std::malloc(answer.size() + 1));
  std::memcpy(out, answer.c_str(), answer.size() + 1);
  return out;
}

}  // namespace

extern "C" {

// Answers one request.
EMSCRIPTEN_KEEPALIVE char* lumaro_handle(const char* request, std::size_t length) {
  return answerText(lumaro::handle(coreState(), std::string_view(request, length), nowMs()));
}

// The same, with a large text attached beside the request (the stored plan).
EMSCRIPTEN_KEEPALIVE char* lumaro_handle_text(const char* request, std::size_t length, const char* text,
                                              std::size_t textLength) {
  return answerText(lumaro::handle(coreState(), std::string_view(request, length), nowMs(),
                                   std::string_view(text, textLength)));
}

}
