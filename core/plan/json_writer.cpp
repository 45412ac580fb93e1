#include "plan/json_writer.h"

#include "plan/json_number.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace lumaro {

void JsonWriter::grow(std::size_t bytes) {
  out_.resize(std::max({out_.size() * 2, used_ + bytes, std::size_t{256}}));
}

void JsonWriter::reserve(std::size_t bytes) {
  if (out_.size() - used_ < bytes) out_.resize(used_ + bytes);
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

}  // namespace

// Text as a quoted JSON string: `"` and `\` escaped, control characters as
// \b \f \n \r \t or \u00xx, everything else unchanged.
void JsonWriter::quoted(std::string_view text) {
  static constexpr char kHex[] = "0123456789abcdef";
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
    if (c >= 0x20 && c != '"' && c != '\\') continue;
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

void JsonWriter::key(std::string_view name) {
  if (needComma_) put(',');
  quoted(name);
  put(':');
  afterKey_ = true;
}

void JsonWriter::string(std::string_view text) {
  beforeValue();
  quoted(text);
  needComma_ = true;
}

void JsonWriter::number(double value) {
  beforeValue();
  NumberBuffer buffer;
  put(numberTextIn(buffer, value));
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

void JsonWriter::raw(std::string_view json) {
  beforeValue();
  put(json);
  needComma_ = true;
}

}  // namespace lumaro
