// A JSON writer that produces the text JSON.stringify produces (no spaces,
// its string escapes, its numbers), so that a plan written by the core and
// one written by the page are the same bytes.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace lumaro {

class JsonWriter {
 public:
  void startObject();
  void endObject();
  void startArray();
  void endArray();
  // The name of the next member of the open object.
  void key(std::string_view name);
  void string(std::string_view text);
  void number(double value);
  void boolean(bool value);
  void null();
  // A value that is already JSON text, written as it is.
  void raw(std::string_view json);

  const std::string& text() const { return out_; }
  std::string take() { return std::move(out_); }

 private:
  void beforeValue();

  std::string out_;
  bool needComma_ = false;
  bool afterKey_ = false;
};

// Appends text as a quoted JSON string: `"` and `\` escaped, control
// characters as \b \f \n \r \t or \u00xx, everything else unchanged.
void appendJsonString(std::string& out, std::string_view text);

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

}  // namespace lumaro
