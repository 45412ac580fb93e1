#include "plan/json_parse.h"

#include <optional>
#include <string>

#include <rapidjson/memorystream.h>
#include <rapidjson/reader.h>

namespace lumaro {
namespace {

using rapidjson::SizeType;

// RapidJSON 1.1 reads a number whose digits are all zero but which has a
// fraction or an exponent ("0e-100", or "0." and more than 22 zeros) as
// garbage: its exact path normalises a zero significand. Such a number is
// zero; every other number goes through RapidJSON's own exact reading.
bool isZeroWithFractionOrExponent(std::string_view number) {
  bool fraction = false;
  for (char c : number) {
    if (c == 'e' || c == 'E') return true;  // every digit before it was zero
    if (c == '.') fraction = true;
    else if (c >= '1' && c <= '9') return false;
  }
  return fraction;
}

// The power of ten of a number's leading significant digit (2 for "123.4",
// -3 for "0.00123e0", 302 for "1.5e302"); nothing for a number whose digits
// are all zero. Exponents are capped far beyond any double's range.
std::optional<long> magnitudeOf(std::string_view number) {
  long digitsBefore = 0;  // significant digits before the point
  bool significant = false;
  bool afterPoint = false;
  long exponent = 0;
  bool negativeExponent = false;
  std::size_t i = 0;
  for (; i < number.size(); ++i) {
    const char c = number[i];
    if (c == 'e' || c == 'E') break;
    if (c == '.') afterPoint = true;
    else if (c >= '0' && c <= '9') {
      if (c != '0') significant = true;
      if (!afterPoint && significant) ++digitsBefore;
      else if (afterPoint && !significant) --digitsBefore;  // a zero right after the point
    }
  }
  if (!significant) return std::nullopt;
  for (++i; i < number.size(); ++i) {
    const char c = number[i];
    if (c == '-') negativeExponent = true;
    else if (c >= '0' && c <= '9' && exponent < 100000) exponent = exponent * 10 + (c - '0');
  }
  return digitsBefore - 1 + (negativeExponent ? -exponent : exponent);
}

// RapidJSON 1.1 reads some numbers of 1e309 or more past the end of its table
// of powers of ten (many digits before a large exponent) and returns garbage
// rather than refusing them as it refuses "1e400"; such a number is refused.
bool isTooLarge(std::string_view number) {
  auto magnitude = magnitudeOf(number);
  return magnitude && *magnitude >= 309;
}

// Below 1e-324 a number is nearer zero than the smallest double, so it reads
// as zero, as in JavaScript. RapidJSON 1.1 overflows an int computing the
// power of ten for some of these, so they never reach it.
bool isBelowSmallestDouble(std::string_view number) {
  auto magnitude = magnitudeOf(number);
  return magnitude && *magnitude <= -325;
}

// Passes every event to the document, but receives numbers as text so that
// the zero case above never reaches RapidJSON's conversion.
class ExactNumbers {
 public:
  explicit ExactNumbers(rapidjson::Document& doc) : doc_(doc) {}

  bool RawNumber(const char* text, SizeType length, bool) {
    if (isZeroWithFractionOrExponent({text, length}) || isBelowSmallestDouble({text, length}))
      return doc_.Double(text[0] == '-' ? -0.0 : 0.0);
    if (isTooLarge({text, length})) return false;
    rapidjson::MemoryStream in(text, length);
    return !numbers_.Parse<rapidjson::kParseFullPrecisionFlag>(in, doc_).IsError();
  }

  bool Null() { return doc_.Null(); }
  bool Bool(bool b) { return doc_.Bool(b); }
  bool Int(int i) { return doc_.Int(i); }
  bool Uint(unsigned i) { return doc_.Uint(i); }
  bool Int64(int64_t i) { return doc_.Int64(i); }
  bool Uint64(uint64_t i) { return doc_.Uint64(i); }
  bool Double(double d) { return doc_.Double(d); }
  bool String(const char* s, SizeType n, bool copy) { return doc_.String(s, n, copy); }
  bool StartObject() { return doc_.StartObject(); }
  bool Key(const char* s, SizeType n, bool copy) { return doc_.Key(s, n, copy); }
  bool EndObject(SizeType members) { return doc_.EndObject(members); }
  bool StartArray() { return doc_.StartArray(); }
  bool EndArray(SizeType elements) { return doc_.EndArray(elements); }

 private:
  rapidjson::Document& doc_;
  rapidjson::Reader numbers_;  // kept, so its digit buffer is reused
};

int hexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The code unit of a \uXXXX escape at `at`, or nothing.
std::optional<unsigned> escapedUnit(std::string_view text, std::size_t at) {
  if (at + 6 > text.size() || text[at] != '\\' || text[at + 1] != 'u') return std::nullopt;
  unsigned unit = 0;
  for (std::size_t i = at + 2; i < at + 6; ++i) {
    const int digit = hexValue(text[i]);
    if (digit < 0) return std::nullopt;
    unit = unit * 16 + static_cast<unsigned>(digit);
  }
  return unit;
}

// JavaScript strings may hold half of a surrogate pair, and JSON.stringify
// writes one as an escape ("\ud800"). RapidJSON refuses such a text whole,
// and UTF-8 cannot hold the half, so each lone half is read as U+FFFD, the
// replacement character: one odd character must never make a plan
// unreadable. Nothing when the text holds none.
std::optional<std::string> withLoneSurrogatesReplaced(std::string_view text) {
  std::string mended;
  std::size_t copied = 0;
  for (std::size_t at = text.find('\\'); at != std::string_view::npos; at = text.find('\\', at)) {
    const std::optional<unsigned> unit = escapedUnit(text, at);
    if (!unit) {
      at += 2;  // another escape, or a broken one the reader refuses
      continue;
    }
    if (*unit >= 0xD800 && *unit <= 0xDBFF) {
      const std::optional<unsigned> low = escapedUnit(text, at + 6);
      if (low && *low >= 0xDC00 && *low <= 0xDFFF) {
        at += 12;
        continue;
      }
    } else if (!(*unit >= 0xDC00 && *unit <= 0xDFFF)) {
      at += 6;
      continue;
    }
    mended.append(text.substr(copied, at - copied));
    mended += "\\ufffd";
    at += 6;
    copied = at;
  }
  if (copied == 0) return std::nullopt;
  mended.append(text.substr(copied));
  return mended;
}

}  // namespace

bool parseJson(rapidjson::Document& doc, std::string_view text) {
  if (text.find("\\u") != std::string_view::npos)
    if (std::optional<std::string> mended = withLoneSurrogatesReplaced(text))
      return parseJson(doc, *mended);
  constexpr unsigned kFlags = rapidjson::kParseFullPrecisionFlag | rapidjson::kParseIterativeFlag |
                              rapidjson::kParseNumbersAsStringsFlag;
  bool parsed = false;
  auto read = [&](rapidjson::Document& into) {
    rapidjson::MemoryStream bytes(text.data(), text.size());
    rapidjson::EncodedInputStream<rapidjson::UTF8<>, rapidjson::MemoryStream> in(bytes);
    ExactNumbers events(into);
    rapidjson::Reader reader;
    parsed = !reader.Parse<kFlags>(in, events).IsError();
    return parsed;
  };
  doc.SetNull();
  doc.Populate(read);
  return parsed;
}

}  // namespace lumaro
