// The core's one entry point: a JSON request in, a JSON answer out.
//
//   request: {"command": NAME, "args": {...}}
//   answer:  {"ok": true, "value": ...} or {"ok": false, "error": "A sentence."}
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "api/core_state.h"

namespace lumaro {

// `nowMs` is the wall clock, passed in so the core holds no clock of its own.
// `text` is a large text attached beside the request, for the few commands
// that take one (findTextCommand); the others refuse it.
std::string handle(CoreState& state, std::string_view request, Time nowMs,
                   std::optional<std::string_view> text = std::nullopt);

}  // namespace lumaro
