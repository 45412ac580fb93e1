// A JSON writer that produces the text JSON.stringify produces (no spaces,
// its string escapes, its numbers), so that a plan written by the core and
// one written by the page are the same bytes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lumaro {

class JsonWriter {
 public:
  void startObject();
  void endObject();
  void startArray();
  void endArray();
  // The name of the next member of the open object.
  void key(std::string_view name) { keyChars(name.data(), name.size()); }
  void string(std::string_view text) { stringChars(text.data(), text.size()); }
  void number(double value);
  void boolean(bool value);
  void null();
  // A value that is already JSON text, written as it is.
  void raw(std::string_view json) { rawChars(json.data(), json.size()); }

  // Room for `bytes` more without growing, for a caller that knows the size.
  void reserve(std::size_t bytes);

  const std::string& text() {
    out_.resize(used_);
    return out_;
  }
  std::string take() {
    out_.resize(used_);
    used_ = 0;
    return std::move(out_);
  }

 private:
  // Texts cross calls as a pointer and a length: in the WebAssembly build a
  // string_view passed by value goes through memory on every call.
  void keyChars(const char* name, std::size_t size);
  void stringChars(const char* text, std::size_t size);
  void rawChars(const char* json, std::size_t size);
  void beforeValue();
  void quoted(const char* text, std::size_t size);

  // The text lives in out_[0, used_); the rest is room to write into, so a
  // character costs a store rather than a call into std::string (slow in the
  // WebAssembly build) and the text grows by doubling.
  void put(char c) {
    if (used_ == out_.size()) grow(1);
    out_[used_++] = c;
  }
  void put(std::string_view text) { putChars(text.data(), text.size()); }
  void putChars(const char* text, std::size_t size) {
    if (out_.size() - used_ < size) grow(size);
    copyBytes(out_.data() + used_, text, size);
    used_ += size;
  }
  // Most of what is written is a few bytes long (a name, an id, a date, a
  // number); such a piece is moved in two overlapping fixed-size loads and
  // stores rather than through memcpy, which in the WebAssembly build is a
  // call that copies unaligned text a byte at a time.
  static void copyBytes(char* to, const char* from, std::size_t n) {
    if (n >= 8 && n <= 16) {
      std::uint64_t head, tail;
      std::memcpy(&head, from, 8);
      std::memcpy(&tail, from + n - 8, 8);
      std::memcpy(to, &head, 8);
      std::memcpy(to + n - 8, &tail, 8);
    } else if (n >= 4 && n < 8) {
      std::uint32_t head, tail;
      std::memcpy(&head, from, 4);
      std::memcpy(&tail, from + n - 4, 4);
      std::memcpy(to, &head, 4);
      std::memcpy(to + n - 4, &tail, 4);
    } else if (n < 4) {
      for (std::size_t i = 0; i < n; ++i) to[i] = from[i];
    } else {
      std::memcpy(to, from, n);
    }
  }
  void grow(std::size_t bytes);

  std::string out_;
  std::size_t used_ = 0;
  bool needComma_ = false;
  bool afterKey_ = false;
};

// A member holding text: "name":"text".
inline void member(JsonWriter& out, std::string_view name, std::string_view text) {
  out.key(name);
  out.string(text);
}

// A member holding text, or null when there is none.
inline void optionalMember(JsonWriter& out, std::string_view name, const std::optional<std::string>& text) {
  out.key(name);
  if (text) out.string(*text);
  else out.null();
}

// A member holding a number.
inline void numberMember(JsonWriter& out, std::string_view name, double value) {
  out.key(name);
  out.number(value);
}

// A member holding a number, or null when there is none.
inline void optionalNumberMember(JsonWriter& out, std::string_view name, const std::optional<double>& value) {
  out.key(name);
  if (value) out.number(*value);
  else out.null();
}

// A member holding true or false.
inline void flagMember(JsonWriter& out, std::string_view name, bool value) {
  out.key(name);
  out.boolean(value);
}

// A member holding a list of texts.
inline void textsMember(JsonWriter& out, std::string_view name, const std::vector<std::string>& texts) {
  out.key(name);
  out.startArray();
  for (const std::string& text : texts) out.string(text);
  out.endArray();
}

// A member holding a list of numbers, null where one has none.
inline void numbersMember(JsonWriter& out, std::string_view name, const std::vector<std::optional<double>>& values) {
  out.key(name);
  out.startArray();
  for (const std::optional<double>& value : values) {
    if (value) out.number(*value);
    else out.null();
  }
  out.endArray();
}

}  // namespace lumaro
