// Text measured and trimmed as the page measures and trims it: the plan's
// texts are JavaScript strings, held here as UTF-8.
#pragma once

#include <cstddef>
#include <string_view>

namespace lumaro {

// The length JavaScript reports: UTF-16 code units, so a character outside
// the Basic Multilingual Plane counts two.
std::size_t utf16Length(std::string_view utf8);

// The text without the white space String.prototype.trim removes at both
// ends (ASCII spaces and line ends, no-break spaces, the Unicode space
// separators, line and paragraph separators, and the byte-order mark).
std::string_view trimText(std::string_view utf8);

// True when the bytes are well-formed UTF-8: no stray or missing
// continuation bytes, no overlong forms, no surrogates, nothing past U+10FFFF.
// Text from the page always is; text from files may not be.
bool isUtf8(std::string_view bytes);

}  // namespace lumaro
