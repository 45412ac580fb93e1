/*
 * Text helpers that follow JavaScript's string rules on UTF-8 text: trimming, cutting to a count
 * of UTF-16 code units, and lowering ASCII letters only.
 */
#include "store/store_text.h"

#include "plan/js_text.h"

namespace lumaro {

std::string trimmedText(std::string_view text) { return std::string(trimText(text)); }

std::string cutToLength(std::string_view text, std::size_t units) {
  std::size_t used = 0;
  std::size_t i = 0;
  while (i < text.size()) {
    const unsigned char lead = static_cast<unsigned char>(text[i]);
    // The lead byte gives the length: an emoji with lead 0xF0 is 4 bytes and counts 2 units, so
    // cutting to 1 unit stops before it.
    std::size_t bytes = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    if (i + bytes > text.size()) bytes = text.size() - i;
    const std::size_t width = bytes == 4 ? 2 : 1;  // outside the BMP: a surrogate pair
    if (used + width > units) break;
    used += width;
    i += bytes;
  }
  return std::string(text.substr(0, i));
}

std::string lowerAscii(std::string_view text) {
  std::string out(text);
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return out;
}

}  // namespace lumaro
