/*
 * Upper-cases UTF-8 text one code point at a time. decodeAt reads each code point, and appendUpper
 * looks it up first in kUpperExpansions, which holds results of more than one character as UTF-8
 * text. If it is not there, appendUpper looks in kUpperRuns, which holds spans shifted by a fixed
 * delta, and appendUtf8 writes the result. Both tables come from js_upper_table.inc and are
 * binary-searched, so each must be sorted by code point. Broken bytes are copied one at a time,
 * and firstCharacter uses the same decoder to take a whole code point.
 */
#include "plan/js_upper_case.h"

#include <algorithm>
#include <cstdint>
#include <iterator>

namespace lumaro {
namespace {

struct UpperRun {
  std::uint32_t first;
  std::uint32_t last;
  // Only code points a multiple of `step` past `first` are mapped. With step 2 they alternate.
  std::uint32_t step;
  // The delta is signed because an upper-case letter can lie below its small letter.
  std::int32_t delta;
};

struct UpperExpansion {
  std::uint32_t code;
  // The replacement as UTF-8, which may be several characters: "SS" for ß, as the tests show.
  const char* utf8;
};

#include "plan/js_upper_table.inc"

// The byte length of the UTF-8 sequence that starts with `lead`; 0 for a byte
// that starts none.
std::size_t sequenceLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  if ((lead >> 5) == 0x6) return 2;
  if ((lead >> 4) == 0xE) return 3;
  if ((lead >> 3) == 0x1E) return 4;
  return 0;
}

// The code point at `at` and its byte length; length 0 for broken bytes.
std::uint32_t decodeAt(std::string_view text, std::size_t at, std::size_t& length) {
  const auto lead = static_cast<unsigned char>(text[at]);
  length = sequenceLength(lead);
  // The comma expression sets length to 0 to mark broken bytes and returns code 0.
  if (length == 0 || at + length > text.size()) return length = 0, 0;
  std::uint32_t code = length == 1 ? lead : length == 2 ? lead & 0x1F : length == 3 ? lead & 0x0F : lead & 0x07;
  for (std::size_t i = 1; i < length; ++i) {
    const auto byte = static_cast<unsigned char>(text[at + i]);
    if ((byte & 0xC0) != 0x80) return length = 0, 0;
    code = (code << 6) | (byte & 0x3F);
  }
  return code;
}

void appendUtf8(std::string& out, std::uint32_t code) {
  if (code < 0x80) {
    out += static_cast<char>(code);
  } else if (code < 0x800) {
    out += static_cast<char>(0xC0 | (code >> 6));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else if (code < 0x10000) {
    out += static_cast<char>(0xE0 | (code >> 12));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (code >> 18));
    out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  }
}

void appendUpper(std::string& out, std::uint32_t code) {
  // An expansion is used only on an exact match. lower_bound finds the first entry not below the
  // code.
  const auto expansion = std::lower_bound(std::begin(kUpperExpansions), std::end(kUpperExpansions), code,
                                          [](const UpperExpansion& e, std::uint32_t c) { return e.code < c; });
  if (expansion != std::end(kUpperExpansions) && expansion->code == code) {
    out += expansion->utf8;
    return;
  }
  // The last run that starts at or before the code point.
  const auto after = std::upper_bound(std::begin(kUpperRuns), std::end(kUpperRuns), code,
                                      [](std::uint32_t c, const UpperRun& run) { return c < run.first; });
  if (after != std::begin(kUpperRuns)) {
    const UpperRun& run = *std::prev(after);
    // The code point is shifted only if it lies inside the run and on its step.
    if (code <= run.last && (code - run.first) % run.step == 0) {
      // The sum is done in signed 32 bits so that a negative delta subtracts.
      appendUtf8(out, static_cast<std::uint32_t>(static_cast<std::int32_t>(code) + run.delta));
      return;
    }
  }
  appendUtf8(out, code);
}

}  // namespace

std::string jsUpperCase(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t at = 0; at < text.size();) {
    std::size_t length = 0;
    const std::uint32_t code = decodeAt(text, at, length);
    if (length == 0) {
      // A broken byte is copied alone, and decoding restarts at the next byte.
      out += text[at++];
      continue;
    }
    appendUpper(out, code);
    at += length;
  }
  return out;
}

std::string_view firstCharacter(std::string_view text) {
  if (text.empty()) return text;
  std::size_t length = 0;
  decodeAt(text, 0, length);
  // A broken lead gives a one-byte result, so "\xC3" alone returns "\xC3".
  return text.substr(0, length == 0 ? 1 : length);
}

}  // namespace lumaro
