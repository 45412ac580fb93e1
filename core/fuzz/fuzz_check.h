// What the fuzz targets share: stopping with a readable report when a
// property fails, and the small checks they all make on JSON text.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace lumaro::fuzz {

// Stops the run so libFuzzer keeps the input as a crash file. `what` says
// which property failed; `detail` shows the text that broke it.
[[noreturn]] inline void fail(const char* what, std::string_view detail = {}) {
  std::fprintf(stderr, "\nFUZZ PROPERTY FAILED: %s\n", what);
  if (!detail.empty()) {
    // Enough to see the problem without drowning the log.
    const std::size_t shown = detail.size() < 2000 ? detail.size() : 2000;
    std::fprintf(stderr, "%.*s%s\n", static_cast<int>(shown), detail.data(),
                 shown < detail.size() ? " ..." : "");
  }
  std::abort();
}

inline void expect(bool holds, const char* what, std::string_view detail = {}) {
  if (!holds) fail(what, detail);
}

// Whether the bytes are well-formed UTF-8 (the core's own test).
bool isUtf8(std::string_view bytes);

}  // namespace lumaro::fuzz
