#include "views/link_label.h"

#include "plan/js_text.h"

namespace lumaro {
namespace {

constexpr std::size_t kLongest = 48;
constexpr std::size_t kKept = 45;

// The first n UTF-16 units of a UTF-8 text, never cutting a character.
std::string firstUnits(const std::string& text, std::size_t n) {
  std::size_t units = 0;
  std::size_t at = 0;
  while (at < text.size()) {
    const unsigned char lead = static_cast<unsigned char>(text[at]);
    const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    const std::size_t width = length == 4 ? 2 : 1;
    if (units + width > n) break;
    units += width;
    at += length;
  }
  return text.substr(0, at);
}

}  // namespace

std::string linkLabel(const WebAddress& address) {
  // The path runs from the first "/" after the scheme's "//" to a query or fragment.
  const std::size_t start = address.href.find("//");
  const std::size_t slash = address.href.find('/', start == std::string::npos ? 0 : start + 2);
  std::string path;
  if (slash != std::string::npos) path = address.href.substr(slash, address.href.find_first_of("?#", slash) - slash);
  std::string label = address.host + (path == "/" ? "" : path);
  if (utf16Length(label) > kLongest) label = firstUnits(label, kKept) + "...";
  return label;
}

}  // namespace lumaro
