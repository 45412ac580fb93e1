#include "plan/json_writer.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "plan/json_number.h"

namespace lumaro {
namespace {

// JSON.stringify's escapes, one character at a time.
std::string stringified(std::string_view text) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out = "\"";
  for (char ch : text) {
    const auto c = static_cast<unsigned char>(ch);
    if (c == '"') out += "\\\"";
    else if (c == '\\') out += "\\\\";
    else if (c == '\b') out += "\\b";
    else if (c == '\f') out += "\\f";
    else if (c == '\n') out += "\\n";
    else if (c == '\r') out += "\\r";
    else if (c == '\t') out += "\\t";
    else if (c < 0x20) out += std::string("\\u00") + kHex[c >> 4] + kHex[c & 0xF];
    else out += ch;
  }
  return out + "\"";
}

TEST(JsonWriter, EscapesAsJsonStringifyWhereverTheCharacterFalls) {
  // The writer passes plain text eight bytes at a time; each character that
  // needs an escape (and some that do not) is tried at every place in and
  // around such a step.
  const std::string plain = "plain text of twenty";
  const std::string odds[] = {"\"", "\\", "\n", "\t", std::string(1, '\0'), "\x01", "\x1f", " ", "\x7f", "\xc3\xa9",
                              "\xf0\x9f\x8c\xb1", "~", "\x5b", "\x5d", "!"};
  for (const std::string& odd : odds) {
    for (std::size_t at = 0; at <= plain.size(); ++at) {
      const std::string text = plain.substr(0, at) + odd + plain.substr(at) + odd;
      JsonWriter out;
      out.string(text);
      EXPECT_EQ(out.take(), stringified(text)) << "at " << at;
    }
    // Short texts, which are looked at and copied whole, with the character
    // last or not at all.
    for (std::size_t length = 0; length <= 17; ++length) {
      for (const std::string& text : {plain.substr(0, length), plain.substr(0, length) + odd}) {
        JsonWriter out;
        out.key(text);
        out.string(text);
        EXPECT_EQ(out.take(), stringified(text) + ":" + stringified(text)) << "length " << length;
      }
    }
  }
}

TEST(JsonWriter, WritesWholeNumbersAsNumberTextDoes) {
  // Whole numbers take the writer's own path; every digit count, both signs,
  // the eight-digit steps it splits at, and the edges of exact whole doubles.
  std::vector<double> values = {0.0, -0.0, 99999999, 100000000, 100000001, 1719662460000, 9007199254740991,
                                9007199254740992, 1e21, 0.5, -2.5, 1e-7,
                                std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()};
  for (double power = 1; power < 1e17; power *= 10)
    for (double value : {power - 1, power, power + 7}) {
      values.push_back(value);
      values.push_back(-value);
    }
  for (double value : values) {
    JsonWriter out;
    out.number(value);
    EXPECT_EQ(out.take(), numberText(value)) << value;
  }
}

TEST(JsonWriter, WritesNestedValuesWithoutSpaces) {
  JsonWriter out;
  out.startObject();
  out.key("a \"b\"");
  out.startArray();
  out.number(1.5);
  out.boolean(true);
  out.null();
  out.raw("{\"x\":[]}");
  out.endArray();
  member(out, "c", "d");
  out.endObject();
  EXPECT_EQ(out.text(), R"({"a \"b\"":[1.5,true,null,{"x":[]}],"c":"d"})");
  // The text stays whole when more is written after reading it.
  out.reserve(1 << 16);
  EXPECT_EQ(out.take(), R"({"a \"b\"":[1.5,true,null,{"x":[]}],"c":"d"})");
}

}  // namespace
}  // namespace lumaro
