// A typed text read as a number the way a number field reads it.
#pragma once

#include <optional>
#include <string_view>

namespace lumaro {

// The number when the whole text is one in decimal notation ("12", "-2.5",
// ".5", "1e3") and finite; none for anything else, empty text included.
std::optional<double> finiteNumber(std::string_view text);

}  // namespace lumaro
