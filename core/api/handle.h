// The core's one entry point: a JSON request in, a JSON answer out.
//
//   request: {"command": NAME, "args": {...}}
//   answer:  {"ok": true, "value": ...} or {"ok": false, "error": "A sentence."}
#pragma once

#include <string>
#include <string_view>

#include "api/core_state.h"

namespace lumaro {

// `nowMs` is the wall clock, passed in so the core holds no clock of its own.
std::string handle(CoreState& state, std::string_view request, Time nowMs);

}  // namespace lumaro
