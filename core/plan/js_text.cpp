/*
 * Reads UTF-8 text the way JavaScript sees it. utf16Length counts UTF-16 units from the bytes
 * alone, trimText strips JavaScript white space at both ends, and isUtf8 checks strict
 * well-formedness. trimText decodes forward from the start with decodeAt; from the end it first
 * steps back to a lead byte with startBefore. A broken sequence reads as U+FFFD, which is not
 * white space, so trimming stops there. trimText returns a view into its argument, so the text
 * must outlive the result.
 */
#include "plan/js_text.h"

#include <cstdint>
#include <cstring>

namespace lumaro {
namespace {

bool isJsSpace(std::uint32_t c) {
  switch (c) {
    case 0x09:
    case 0x0A:
    case 0x0B:
    case 0x0C:
    case 0x0D:
    case 0x20:
    case 0xA0:
    case 0x1680:
    case 0x2028:
    case 0x2029:
    case 0x202F:
    case 0x205F:
    case 0x3000:
    case 0xFEFF: return true;
    // U+2000 through U+200A cover the en quad up to the hair space.
    default: return c >= 0x2000 && c <= 0x200A;
  }
}

bool isContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// The code point that starts at `at` and the byte count it takes; a broken
// sequence reads as one byte that is not white space.
std::uint32_t decodeAt(std::string_view s, std::size_t at, std::size_t& size) {
  const auto b0 = static_cast<unsigned char>(s[at]);
  // A lead's top bits give the length: 110xxxxx gives 2, 1110xxxx gives 3 and 11110xxx gives 4.
  // Anything else, including a lone continuation byte, gives 0.
  std::size_t need = b0 < 0x80           ? 1
                     : (b0 >> 5) == 0x6  ? 2
                     : (b0 >> 4) == 0xE  ? 3
                     : (b0 >> 3) == 0x1E ? 4
                                         : 0;
  if (need == 0 || at + need > s.size()) {
    size = 1;
    return 0xFFFD;
  }
  std::uint32_t c = need == 1   ? b0
                    : need == 2 ? (b0 & 0x1F)
                    : need == 3 ? (b0 & 0x0F)
                                : (b0 & 0x07);
  for (std::size_t i = 1; i < need; ++i) {
    const auto b = static_cast<unsigned char>(s[at + i]);
    if (!isContinuation(b)) {
      size = 1;
      return 0xFFFD;
    }
    c = (c << 6) | (b & 0x3F);
  }
  size = need;
  return c;
}

// The start of the character that ends just before `end`.
std::size_t startBefore(std::string_view s, std::size_t end) {
  // `end` must be above 0. The loop steps back over at most three continuation bytes to reach a
  // lead.
  std::size_t at = end - 1;
  while (at > 0 && end - at < 4 && isContinuation(static_cast<unsigned char>(s[at]))) --at;
  return at;
}

}  // namespace

std::size_t utf16Length(std::string_view utf8) {
  std::size_t units = 0;
  for (const char ch : utf8) {
    const auto byte = static_cast<unsigned char>(ch);
    if (!isContinuation(byte)) ++units;
    // A byte of 0xF0 or more leads a four-byte sequence, which JavaScript holds as two units. For
    // example, "a🏃z" counts 1 + 2 + 1 = 4.
    if (byte >= 0xF0) ++units;  // a surrogate pair
  }
  return units;
}

std::string_view trimText(std::string_view s) {
  std::size_t begin = 0;
  while (begin < s.size()) {
    std::size_t size = 0;
    if (!isJsSpace(decodeAt(s, begin, size))) break;
    begin += size;
  }
  std::size_t end = s.size();
  while (end > begin) {
    const std::size_t start = startBefore(s, end);
    std::size_t size = 0;
    const std::uint32_t c = decodeAt(s, start, size);
    // If the decoded character does not end exactly at `end`, the tail is broken bytes, and
    // trimming stops there.
    if (start + size != end || !isJsSpace(c)) break;
    end = start;
  }
  return s.substr(begin, end - begin);
}

bool isUtf8(std::string_view bytes) {
  std::size_t i = 0;
  while (i < bytes.size()) {
    // Plan text is nearly all ASCII: pass it eight bytes at a time.
    if (i + 8 <= bytes.size()) {
      std::uint64_t eight;
      // memcpy reads the eight bytes without an unaligned load. The mask tests the high bit of
      // each byte, which is clear only for ASCII.
      std::memcpy(&eight, bytes.data() + i, 8);
      if ((eight & 0x8080808080808080ULL) == 0) {
        i += 8;
        continue;
      }
    }
    const auto lead = static_cast<unsigned char>(bytes[i]);
    if (lead < 0x80) {
      ++i;
      continue;
    }
    std::size_t length = 0;
    char32_t code = 0;
    char32_t least = 0;
    // `least` is the smallest code point each length may carry. An overlong form such as C0 AF
    // decodes to 0x2F, which is below 0x80, and fails.
    if ((lead & 0xE0) == 0xC0) length = 2, code = lead & 0x1F, least = 0x80;
    else if ((lead & 0xF0) == 0xE0) length = 3, code = lead & 0x0F, least = 0x800;
    else if ((lead & 0xF8) == 0xF0) length = 4, code = lead & 0x07, least = 0x10000;
    else return false;
    if (i + length > bytes.size()) return false;
    for (std::size_t k = 1; k < length; ++k) {
      const auto next = static_cast<unsigned char>(bytes[i + k]);
      if ((next & 0xC0) != 0x80) return false;
      code = (code << 6) | (next & 0x3F);
    }
    // Surrogates D800–DFFF are refused, as is anything past U+10FFFF, such as F4 90 80 80.
    if (code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return false;
    i += length;
  }
  return true;
}

}  // namespace lumaro
