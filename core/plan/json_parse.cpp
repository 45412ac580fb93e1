#include "plan/json_parse.h"

#include <cmath>
#include <optional>
#include <string>
#include <system_error>

#include <fast_float/fast_float.h>
#include <rapidjson/memorystream.h>
#include <rapidjson/reader.h>

namespace lumaro {
namespace {

using rapidjson::SizeType;

// Passes every event to the document, but receives numbers as text and reads
// them with fast_float, which gives the double nearest the text as
// JSON.parse does for every number (also where RapidJSON 1.1's own reading
// fails: a zero with an exponent, long digits before a large exponent, and
// numbers below the smallest double, which are zero). A number past the
// largest double, which JSON.parse reads as Infinity, is no number a plan
// can hold: it is refused.
class ExactNumbers {
 public:
  explicit ExactNumbers(rapidjson::Document& doc) : doc_(doc) {}

  bool RawNumber(const char* text, SizeType length, bool) {
    double value = 0;
    const auto read = fast_float::from_chars(text, text + length, value);
    if (read.ec != std::errc() || read.ptr != text + length || !std::isfinite(value)) return false;
    return doc_.Double(value);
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

constexpr unsigned kFlags = rapidjson::kParseIterativeFlag | rapidjson::kParseNumbersAsStringsFlag;

}  // namespace

// JavaScript strings may hold half of a surrogate pair, and JSON.stringify
// writes one as an escape ("\ud800"). RapidJSON refuses such a text whole,
// and UTF-8 cannot hold the half, so each lone half is read as U+FFFD, the
// replacement character: one odd character must never make a plan
// unreadable.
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

bool parseJson(rapidjson::Document& doc, std::string_view text) {
  if (text.find("\\u") != std::string_view::npos)
    if (std::optional<std::string> mended = withLoneSurrogatesReplaced(text))
      return parseJson(doc, *mended);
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

std::optional<std::size_t> parseJsonValueAt(rapidjson::Document& doc, std::string_view text, std::size_t from) {
  if (from > text.size()) return std::nullopt;
  bool parsed = false;
  std::size_t end = from;
  auto read = [&](rapidjson::Document& into) {
    // The bytes as they stand: a byte order mark is taken only at the start
    // of a whole text, never before a value inside one.
    rapidjson::MemoryStream in(text.data() + from, text.size() - from);
    ExactNumbers events(into);
    rapidjson::Reader reader;
    parsed = !reader.Parse<kFlags | rapidjson::kParseStopWhenDoneFlag>(in, events).IsError();
    end = from + in.Tell();
    return parsed;
  };
  doc.SetNull();
  doc.Populate(read);
  if (!parsed) return std::nullopt;
  return end;
}

}  // namespace lumaro
