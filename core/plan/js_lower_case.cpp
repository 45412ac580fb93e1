/*
 * Lower-cases UTF-8 text one code point at a time, using decodeAt to read, the sorted tables in
 * lower_case_table to map and append to re-encode. Two cases are handled outside the tables:
 * U+0130 becomes two code points, and capital sigma becomes final sigma when endsAWord finds a
 * cased letter before it and none after. In both directions endsAWord looks past case-ignorable
 * characters. Bytes that do not decode are copied unchanged, one byte at a time.
 */
#include "plan/js_lower_case.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <optional>

#include "plan/js_lower_case_table.h"

namespace lumaro {
namespace {

namespace table = lower_case_table;

struct Decoded {
  char32_t cp;
  std::size_t bytes;
};

// The code point at `at`, or nothing where the bytes are not UTF-8.
std::optional<Decoded> decodeAt(std::string_view s, std::size_t at) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
  const unsigned char lead = byte(at);
  if (lead < 0x80) return Decoded{lead, 1};
  // Leads 0x80–0xC1 get 0: they are continuation bytes or two-byte leads that could only spell
  // ASCII.
  const std::size_t bytes = lead >= 0xF0 && lead < 0xF5 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 ? 2 : 0;
  if (bytes == 0 || lead >= 0xF5 || at + bytes > s.size()) return std::nullopt;
  // The mask keeps the lead's payload bits: 0x7F >> 2 = 0x1F for two bytes, 0x0F for three and
  // 0x07 for four.
  char32_t cp = lead & (0x7F >> bytes);
  for (std::size_t i = at + 1; i < at + bytes; ++i) {
    if ((byte(i) & 0xC0) != 0x80) return std::nullopt;
    cp = (cp << 6) | (byte(i) & 0x3F);
  }
  return Decoded{cp, bytes};
}

// The code point that ends just before `end`, or nothing.
std::optional<Decoded> decodeBefore(std::string_view s, std::size_t end) {
  std::size_t start = end;
  // The loop looks back at most four bytes, the longest UTF-8 sequence, and stops at the first
  // byte that is not a continuation.
  while (start > 0 && end - start < 4) {
    --start;
    if ((static_cast<unsigned char>(s[start]) & 0xC0) != 0x80) break;
  }
  if (start == end) return std::nullopt;
  auto decoded = decodeAt(s, start);
  // The sequence must end exactly at `end`. Stray continuation bytes after a shorter sequence
  // therefore count as undecodable.
  if (!decoded || start + decoded->bytes != end) return std::nullopt;
  return decoded;
}

void append(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

template <std::size_t N>
bool within(const table::Range (&ranges)[N], char32_t cp) {
  auto after = std::upper_bound(std::begin(ranges), std::end(ranges), cp,
                                [](char32_t c, const table::Range& r) { return c < r.first; });
  return after != std::begin(ranges) && cp <= std::prev(after)->last;
}

char32_t simpleLower(char32_t cp) {
  if (cp < 0x80) return cp >= 'A' && cp <= 'Z' ? cp + 32 : cp;
  auto after = std::upper_bound(std::begin(table::kRuns), std::end(table::kRuns), cp,
                                [](char32_t c, const table::Run& r) { return c < r.first; });
  if (after == std::begin(table::kRuns)) return cp;
  const table::Run& run = *std::prev(after);
  // Only code points a whole number of strides from run.first are mapped. With stride 2, run.first
  // + 1 is returned unchanged.
  if (cp > run.last || (cp - run.first) % run.stride != 0) return cp;
  // The sum is widened to 64 bits because delta can be negative.
  return static_cast<char32_t>(static_cast<std::int64_t>(cp) + run.delta);
}

// Case-ignorable characters (marks, apostrophes, modifier letters) are
// looked past; one that is also cased counts as ignorable, as ICU has it.
bool ignorable(char32_t cp) { return within(table::kCaseIgnorable, cp); }
bool cased(char32_t cp) { return within(table::kCased, cp); }

// Final sigma: a cased letter comes before the sigma and none after it,
// each looked for past case-ignorable characters.
bool endsAWord(std::string_view s, std::size_t at, std::size_t bytes) {
  bool casedBefore = false;
  // The scan walks back over ignorable characters. The first other character decides, and
  // undecodable bytes or the start of the text leave casedBefore false.
  for (std::size_t end = at; end > 0;) {
    auto before = decodeBefore(s, end);
    if (!before) break;
    end -= before->bytes;
    if (ignorable(before->cp)) continue;
    casedBefore = cased(before->cp);
    break;
  }
  if (!casedBefore) return false;
  // The scan walks forward the same way. The end of the text or undecodable bytes count as no
  // cased letter after, as in "ΑΣ'", which gives "ας'".
  for (std::size_t i = at + bytes; i < s.size();) {
    auto next = decodeAt(s, i);
    if (!next) break;
    i += next->bytes;
    if (ignorable(next->cp)) continue;
    return !cased(next->cp);
  }
  return true;
}

}  // namespace

std::string jsLowerCase(std::string_view s) {
  std::string out;
  out.reserve(s.size());
  for (std::size_t i = 0; i < s.size();) {
    const auto decoded = decodeAt(s, i);
    if (!decoded) {
      // An undecodable byte is kept, and decoding resumes at the next byte.
      out += s[i++];
      continue;
    }
    const char32_t cp = decoded->cp;
    if (cp == 0x130) {
      append(out, U'i');
      append(out, 0x307);
    } else if (cp == 0x3A3 && endsAWord(s, i, decoded->bytes)) {
      append(out, 0x3C2);
    } else {
      append(out, simpleLower(cp));
    }
    i += decoded->bytes;
  }
  return out;
}

}  // namespace lumaro
