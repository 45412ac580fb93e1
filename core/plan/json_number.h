// Numbers written as JavaScript writes them, so that a plan saved here reads
// the same, byte for byte, as one saved by the page.
#pragma once

#include <string>
#include <string_view>

namespace lumaro {

// The text Number.prototype.toString gives: the shortest digits that read
// back to the same double, "1" not "1.0", "1e+21", "1.5e-7"; -0 gives "0".
// NaN and the infinities give "null", as JSON.stringify writes them.
std::string numberText(double value);

// The same text, written into `buffer` (no string of its own per number);
// gives the part of `buffer` it fills.
using NumberBuffer = char[40];
std::string_view numberTextIn(NumberBuffer& buffer, double value);

}  // namespace lumaro
