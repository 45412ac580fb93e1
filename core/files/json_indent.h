// JSON text laid out as JSON.stringify(value, null, 2) lays it out, from the
// compact text the plan writer makes.
#pragma once

#include <string>
#include <string_view>

namespace lumaro {

// Each member and item on its own line, indented by two spaces per level,
// ": " after a name; an empty object or list stays "{}" or "[]". The input is
// well-formed compact JSON; texts inside strings are copied as they stand.
std::string indentJson(std::string_view compact);

}  // namespace lumaro
