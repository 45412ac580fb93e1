#include "plan/json_parse.h"

#include <cmath>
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

}  // namespace

bool parseJson(rapidjson::Document& doc, std::string_view text) {
  constexpr unsigned kFlags = rapidjson::kParseIterativeFlag |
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
