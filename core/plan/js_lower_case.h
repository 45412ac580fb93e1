// Lower-casing text as JavaScript's String.prototype.toLowerCase does, so
// that texts the page compares without case compare alike in the core.
#pragma once

#include <string>
#include <string_view>

namespace lumaro {

// The text in lower case by Unicode's default full case mapping: every
// code point by its simple lower-case mapping, U+0130 (I with a dot) as "i"
// and a combining dot, and a capital sigma that ends a word as the final
// sigma "ς". Bytes that are not UTF-8 are kept as they are.
std::string jsLowerCase(std::string_view utf8);

}  // namespace lumaro
