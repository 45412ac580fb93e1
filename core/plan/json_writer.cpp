#include "plan/json_writer.h"

#include "plan/json_number.h"

namespace lumaro {

void appendJsonString(std::string& out, std::string_view text) {
  static constexpr char kHex[] = "0123456789abcdef";
  out += '"';
  std::size_t plainFrom = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c >= 0x20 && c != '"' && c != '\\') continue;
    out.append(text, plainFrom, i - plainFrom);
    plainFrom = i + 1;
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\b': out += "\\b"; break;
      case '\f': out += "\\f"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default:
        out += "\\u00";
        out += kHex[c >> 4];
        out += kHex[c & 0xF];
    }
  }
  out.append(text, plainFrom, std::string_view::npos);
  out += '"';
}

void JsonWriter::beforeValue() {
  if (afterKey_) {
    afterKey_ = false;
  } else if (needComma_) {
    out_ += ',';
  }
}

void JsonWriter::startObject() {
  beforeValue();
  out_ += '{';
  needComma_ = false;
}

void JsonWriter::endObject() {
  out_ += '}';
  needComma_ = true;
}

void JsonWriter::startArray() {
  beforeValue();
  out_ += '[';
  needComma_ = false;
}

void JsonWriter::endArray() {
  out_ += ']';
  needComma_ = true;
}

void JsonWriter::key(std::string_view name) {
  if (needComma_) out_ += ',';
  appendJsonString(out_, name);
  out_ += ':';
  afterKey_ = true;
}

void JsonWriter::string(std::string_view text) {
  beforeValue();
  appendJsonString(out_, text);
  needComma_ = true;
}

void JsonWriter::number(double value) {
  beforeValue();
  appendNumberText(out_, value);
  needComma_ = true;
}

void JsonWriter::boolean(bool value) {
  beforeValue();
  out_ += value ? "true" : "false";
  needComma_ = true;
}

void JsonWriter::null() {
  beforeValue();
  out_ += "null";
  needComma_ = true;
}

void JsonWriter::raw(std::string_view json) {
  beforeValue();
  out_ += json;
  needComma_ = true;
}

}  // namespace lumaro
