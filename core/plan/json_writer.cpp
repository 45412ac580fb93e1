#include "plan/json_writer.h"

#include "plan/json_number.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace lumaro {

namespace {

// Makes room without filling it: every byte of the room is written before it
// is read. Filling megabytes of room with zeros first cost an eighth of
// writing a plan in the WebAssembly build, whose memset is not the C
// library's vectorised one; libc++ has a member for exactly this.
void enlarge(std::string& text, std::size_t size) {
#if defined(_LIBCPP_VERSION)
  text.__resize_default_init(size);
#else
  text.resize(size);
#endif
}

}  // namespace

void JsonWriter::grow(std::size_t bytes) {
  enlarge(out_, std::max({out_.size() * 2, used_ + bytes, std::size_t{256}}));
}

void JsonWriter::reserve(std::size_t bytes) {
  if (out_.size() - used_ < bytes) enlarge(out_, used_ + bytes);
}

namespace {

// Whether any of eight bytes needs an escape: a control character (below
// 0x20), `"` or `\`. Plan text is nearly all plain, so it is passed eight
// bytes at a time (the WebAssembly build has no vector instructions).
bool anyToEscape(std::uint64_t eight) {
  constexpr std::uint64_t kOnes = 0x0101010101010101ULL;
  constexpr std::uint64_t kHighs = 0x8080808080808080ULL;
  const auto hasZero = [](std::uint64_t v) { return ((v - kOnes) & ~v & kHighs) != 0; };
  const bool control = ((eight - kOnes * 0x20) & ~eight & kHighs) != 0;
  return control || hasZero(eight ^ (kOnes * '"')) || hasZero(eight ^ (kOnes * '\\'));
}

bool escapes(unsigned char c) { return c < 0x20 || c == '"' || c == '\\'; }

// Whether any byte of the text needs an escape, eight bytes at a time (the
// last eight overlapping the ones before when the length is not a multiple).
bool needsEscape(std::string_view text) {
  const std::size_t n = text.size();
  if (n < 8) {
    for (char c : text)
      if (escapes(static_cast<unsigned char>(c))) return true;
    return false;
  }
  std::uint64_t eight;
  for (std::size_t i = 0; i + 8 <= n; i += 8) {
    std::memcpy(&eight, text.data() + i, 8);
    if (anyToEscape(eight)) return true;
  }
  std::memcpy(&eight, text.data() + n - 8, 8);
  return anyToEscape(eight);
}

// The two digits of 0 to 99, side by side.
constexpr char kDigitPairs[] =
    "0001020304050607080910111213141516171819202122232425262728293031323334353637383940414243444546474849"
    "5051525354555657585960616263646566676869707172737475767778798081828384858687888990919293949596979899";

void putPair(char* at, std::uint32_t pair) { std::memcpy(at, kDigitPairs + 2 * pair, 2); }

// The digits of n written backwards so that they end at `end`; gives where
// they begin. Eight digits at a time are split off with one 64-bit division
// and written with 32-bit arithmetic, two at a time: 64-bit division is slow
// in the WebAssembly build, and times in a plan have thirteen digits.
char* wholeDigitsBefore(char* end, std::uint64_t n) {
  char* at = end;
  while (n >= 100000000) {
    std::uint32_t eight = static_cast<std::uint32_t>(n % 100000000);
    n /= 100000000;
    for (int i = 0; i < 4; ++i) {
      at -= 2;
      putPair(at, eight % 100);
      eight /= 100;
    }
  }
  auto rest = static_cast<std::uint32_t>(n);
  while (rest >= 100) {
    at -= 2;
    putPair(at, rest % 100);
    rest /= 100;
  }
  if (rest >= 10) {
    at -= 2;
    putPair(at, rest);
  } else {
    *--at = static_cast<char>('0' + rest);
  }
  return at;
}

}  // namespace

// Text as a quoted JSON string: `"` and `\` escaped, control characters as
// \b \f \n \r \t or \u00xx, everything else unchanged.
void JsonWriter::quoted(const char* data, std::size_t size) {
  const std::string_view text(data, size);
  static constexpr char kHex[] = "0123456789abcdef";
  // Nearly every text needs no escape: found so, it is written in one piece.
  if (!needsEscape(text)) {
    if (out_.size() - used_ < text.size() + 2) grow(text.size() + 2);
    char* at = out_.data() + used_;
    at[0] = '"';
    copyBytes(at + 1, text.data(), text.size());
    at[text.size() + 1] = '"';
    used_ += text.size() + 2;
    return;
  }
  put('"');
  std::size_t plainFrom = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (i + 8 <= text.size()) {
      std::uint64_t eight;
      std::memcpy(&eight, text.data() + i, 8);
      if (!anyToEscape(eight)) {
        i += 7;
        continue;
      }
    }
    const auto c = static_cast<unsigned char>(text[i]);
    if (!escapes(c)) continue;
    put(text.substr(plainFrom, i - plainFrom));
    plainFrom = i + 1;
    switch (c) {
      case '"': put("\\\""); break;
      case '\\': put("\\\\"); break;
      case '\b': put("\\b"); break;
      case '\f': put("\\f"); break;
      case '\n': put("\\n"); break;
      case '\r': put("\\r"); break;
      case '\t': put("\\t"); break;
      default: {
        const char escape[] = {'\\', 'u', '0', '0', kHex[c >> 4], kHex[c & 0xF]};
        put(std::string_view(escape, sizeof escape));
      }
    }
  }
  put(text.substr(plainFrom));
  put('"');
}

void JsonWriter::beforeValue() {
  if (afterKey_) {
    afterKey_ = false;
  } else if (needComma_) {
    put(',');
  }
}

void JsonWriter::startObject() {
  beforeValue();
  put('{');
  needComma_ = false;
}

void JsonWriter::endObject() {
  put('}');
  needComma_ = true;
}

void JsonWriter::startArray() {
  beforeValue();
  put('[');
  needComma_ = false;
}

void JsonWriter::endArray() {
  put(']');
  needComma_ = true;
}

void JsonWriter::keyChars(const char* name, std::size_t size) {
  if (needComma_) put(',');
  quoted(name, size);
  put(':');
  afterKey_ = true;
}

void JsonWriter::stringChars(const char* text, std::size_t size) {
  beforeValue();
  quoted(text, size);
  needComma_ = true;
}

void JsonWriter::number(double value) {
  beforeValue();
  // Times, counts and most values are whole: written here straight into the
  // room, the same text numberTextIn gives (-0 is "0").
  if (std::fabs(value) < 9007199254740992.0 && value == std::trunc(value)) {
    char digits[20];
    char* const end = digits + sizeof digits;
    const auto whole = static_cast<std::int64_t>(value);
    char* at = wholeDigitsBefore(end, static_cast<std::uint64_t>(whole < 0 ? -whole : whole));
    if (whole < 0) *--at = '-';
    put({at, static_cast<std::size_t>(end - at)});
  } else {
    NumberBuffer buffer;
    put(numberTextIn(buffer, value));
  }
  needComma_ = true;
}

void JsonWriter::boolean(bool value) {
  beforeValue();
  put(value ? "true" : "false");
  needComma_ = true;
}

void JsonWriter::null() {
  beforeValue();
  put("null");
  needComma_ = true;
}

void JsonWriter::rawChars(const char* json, std::size_t size) {
  beforeValue();
  put({json, size});
  needComma_ = true;
}

}  // namespace lumaro
