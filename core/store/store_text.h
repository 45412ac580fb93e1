// Text as the page trims, cuts and compares it.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace lumaro {

// Without the white space JavaScript's trim removes.
std::string trimmedText(std::string_view text);

// At most `units` UTF-16 code units, as JavaScript's slice counts them; a
// character that would be split in half is left out whole.
std::string cutToLength(std::string_view text, std::size_t units);

// Lower case for the ASCII letters; other characters stay as they are.
std::string lowerAscii(std::string_view text);

}  // namespace lumaro
