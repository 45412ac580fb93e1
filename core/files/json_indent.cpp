/*
 * Re-lays compact JSON in one left-to-right pass, keeping a nesting depth that sets each new
 * line's indent. Strings are copied whole, so their brackets, commas and colons never count as
 * structure.
 */
#include "files/json_indent.h"

namespace lumaro {
namespace {

// Starts a new line indented two spaces per level; depth 3 gives six spaces.
void newLine(std::string& out, int depth) {
  out.push_back('\n');
  out.append(static_cast<std::size_t>(depth) * 2, ' ');
}

}  // namespace

std::string indentJson(std::string_view json) {
  std::string out;
  out.reserve(json.size() + json.size() / 4);
  int depth = 0;
  for (std::size_t i = 0; i < json.size(); ++i) {
    const char c = json[i];
    switch (c) {
      // A backslash moves the scan on by two, so an escaped quote does not end the string.
      case '"': {
        // Copy the string whole, escapes included.
        const std::size_t start = i++;
        while (i < json.size() && json[i] != '"') i += json[i] == '\\' ? 2 : 1;
        // i stops on the closing quote, so the copied slice holds both quotes.
        out.append(json.substr(start, i - start + 1));
        break;
      }
      case '{':
      case '[':
        // An empty object or list is written closed at once with no depth change, so {} stays {}
        // instead of spreading over two lines.
        if (i + 1 < json.size() && (json[i + 1] == '}' || json[i + 1] == ']')) {
          out.push_back(c);
          out.push_back(json[++i]);
        } else {
          out.push_back(c);
          newLine(out, ++depth);
        }
        break;
      case '}':
      case ']':
        // The depth drops before the newline, so the closing bracket lines up with the line that
        // opened it.
        newLine(out, --depth);
        out.push_back(c);
        break;
      case ',':
        out.push_back(',');
        newLine(out, depth);
        break;
      case ':':
        out.append(": ");
        break;
      default:
        out.push_back(c);
    }
  }
  return out;
}

}  // namespace lumaro
