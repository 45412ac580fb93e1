#include "plan/web_address.h"

#include <algorithm>

namespace lumaro {
namespace {

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

std::string_view trimmed(std::string_view text) {
  while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
  return text;
}

char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

std::string lowered(std::string_view text) {
  std::string out(text);
  std::transform(out.begin(), out.end(), out.begin(), lower);
  return out;
}

bool isAlpha(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The length of a scheme followed by "://" at the start, or 0.
std::size_t schemeLength(std::string_view text) {
  if (text.empty() || !isAlpha(text[0])) return 0;
  std::size_t i = 1;
  while (i < text.size() && (isAlpha(text[i]) || isDigit(text[i]) || text[i] == '+' || text[i] == '-' || text[i] == '.'))
    ++i;
  return text.substr(i, 3) == "://" ? i : 0;
}

// A host name of letters, digits, hyphens, underscores and dots (or letters
// beyond ASCII), holding a dot and no empty label at either end.
bool goodHost(std::string_view host) {
  if (host.empty() || host.find('.') == std::string_view::npos) return false;
  // Rejects ".example.org" and "example..org"; a host without any dot, such as "localhost",
  // already failed above.
  if (host.front() == '.' || host.find("..") != std::string_view::npos) return false;
  return std::all_of(host.begin(), host.end(), [](char c) {
    return isAlpha(c) || isDigit(c) || c == '-' || c == '_' || c == '.' || static_cast<unsigned char>(c) >= 0x80;
  });
}

// Spaces, control characters, quotes, angle brackets and bytes beyond ASCII
// written as %XX, as a browser writes an address.
std::string escaped(std::string_view rest) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  for (char c : rest) {
    const auto byte = static_cast<unsigned char>(c);
    // Covers space and control bytes up to 0x20, and DEL and every byte beyond ASCII from 0x7F; a
    // space becomes "%20" and byte 0xC3 becomes "%C3".
    if (byte <= 0x20 || byte >= 0x7F || c == '"' || c == '<' || c == '>' || c == '`') {
      out += '%';
      out += kHex[byte >> 4];
      out += kHex[byte & 15];
    } else {
      // A backslash ends the authority just as '/' does, so it is written as '/' here too.
      out += c == '\\' ? '/' : c;
    }
  }
  return out;
}

}  // namespace

std::optional<WebAddress> webAddress(std::string_view text) {
  const std::string_view typed = trimmed(text);
  if (typed.empty()) return std::nullopt;
  std::string full;
  if (schemeLength(typed) == 0) full = "https://";
  full += typed;

  // Always found: either the text had "://" right after its scheme or the prefix supplied one.
  const std::size_t colon = full.find("://");
  const std::string scheme = lowered(std::string_view(full).substr(0, colon));
  if (scheme != "http" && scheme != "https") return std::nullopt;
  const std::string_view afterScheme = std::string_view(full).substr(colon + 3);
  const std::size_t end = afterScheme.find_first_of("/?#\\");
  std::string_view authority = afterScheme.substr(0, end);
  const std::string_view rest = end == std::string_view::npos ? std::string_view() : afterScheme.substr(end);

  std::string user;
  // The last '@' splits, so everything before it is user info; the kept '@' lets it sit straight
  // before the host when the address is written out.
  if (const std::size_t at = authority.rfind('@'); at != std::string_view::npos) {
    user = std::string(authority.substr(0, at + 1));
    if (user.find_first_of(" \t") != std::string::npos) return std::nullopt;
    authority.remove_prefix(at + 1);
  }
  std::string_view port;
  if (const std::size_t portColon = authority.rfind(':'); portColon != std::string_view::npos) {
    port = authority.substr(portColon + 1);
    authority = authority.substr(0, portColon);
    // An empty port, as in "example.org:", passes and later counts as the default.
    if (!std::all_of(port.begin(), port.end(), isDigit) || port.size() > 5) return std::nullopt;
  }
  const std::string host = lowered(authority);
  if (!goodHost(host)) return std::nullopt;
  while (port.size() > 1 && port.front() == '0') port.remove_prefix(1);
  const bool defaultPort = port.empty() || (scheme == "http" && port == "80") || (scheme == "https" && port == "443");

  WebAddress address;
  address.href = scheme + "://" + user + host + (defaultPort ? "" : ":" + std::string(port));
  address.href += rest.empty() || (rest.front() != '/' && rest.front() != '\\') ? "/" + escaped(rest) : escaped(rest);
  address.host = host.rfind("www.", 0) == 0 ? host.substr(4) : host;
  return address;
}

}  // namespace lumaro
