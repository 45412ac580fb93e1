#include "plan/links.h"

namespace lumaro {
namespace {

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f'; }

// Browsers drop tabs and line breaks anywhere in an address and read a
// backslash like a slash, so "java\tscript:" would open as "javascript:".
// An address with any space or control character is therefore never a link.
bool hasSpaceOrControl(std::string_view text) {
  for (char c : text) {
    auto byte = static_cast<unsigned char>(c);
    if (byte <= 0x20 || byte == 0x7F) return true;
  }
  return false;
}

bool sameLetters(std::string_view text, std::string_view lower) {
  if (text.size() != lower.size()) return false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != lower[i]) return false;
  }
  return true;
}

std::string_view trimmed(std::string_view text) {
  while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
  return text;
}

}  // namespace

std::optional<std::string> clickableHref(std::string_view text) {
  std::string_view address = trimmed(text);
  if (address.empty() || hasSpaceOrControl(address)) return std::nullopt;
  std::size_t colon = address.find(':');
  if (colon == std::string_view::npos) return std::nullopt;
  std::string_view scheme = address.substr(0, colon);
  std::string_view rest = address.substr(colon + 1);

  if (sameLetters(scheme, "http") || sameLetters(scheme, "https")) {
    // "https:" alone or "https:/x" names no host; the host is what follows "//".
    if (rest.size() < 3 || rest.substr(0, 2) != "//") return std::nullopt;
    char first = rest[2];
    if (first == '/' || first == '\\' || first == '?' || first == '#') return std::nullopt;
    return std::string(address);
  }
  if (sameLetters(scheme, "mailto")) {
    if (rest.empty()) return std::nullopt;
    return std::string(address);
  }
  return std::nullopt;
}

}  // namespace lumaro
