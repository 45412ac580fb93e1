// Letter case as the page changes it: the plan's texts are JavaScript
// strings, so upper-casing follows String.prototype.toUpperCase (full
// Unicode, "ß" to "SS"), not the C locale's ASCII-only toupper.
#pragma once

#include <string>
#include <string_view>

namespace lumaro {

// The text upper-cased as toUpperCase would. Bytes that are not UTF-8 are
// kept as they stand.
std::string jsUpperCase(std::string_view utf8);

// The first character (code point) of the text, as UTF-8; empty for an empty
// text.
std::string_view firstCharacter(std::string_view utf8);

}  // namespace lumaro
