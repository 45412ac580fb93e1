/*
 * Decides whether typed text is a web link, which address it opens and what short label it shows.
 * normaliseLink trims the text and refuses any white space, including a UTF-8 character that
 * trimText reduces to nothing. It also refuses any scheme other than http or https, then lets
 * webAddress read what is left. linkLabel reads the address with webAddress too, then joins the
 * host and the path and cuts the result at 48 characters.
 */
#include "plan/link_rules.h"

#include <algorithm>

#include "plan/js_text.h"
#include "plan/web_address.h"

namespace lumaro {
namespace {

bool isAsciiSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

bool holdsSpace(std::string_view text) {
  // Any white space JavaScript knows, also beyond ASCII (a no-break space).
  if (std::any_of(text.begin(), text.end(), isAsciiSpace)) return true;
  // Steps one UTF-8 character at a time: a lead byte of 0x80 or more, plus the continuation bytes
  // (10xxxxxx) after it. "\xC2\xA0" is one two-byte character, and trimText empties it.
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (static_cast<unsigned char>(text[i]) < 0x80) continue;
    std::size_t end = i + 1;
    while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) ++end;
    const std::string_view character = text.substr(i, end - i);
    if (trimText(character).empty()) return true;
    // Set to the last byte of the character, so the loop's ++i lands on the next lead byte.
    i = end - 1;
  }
  return false;
}

char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool startsWithNoCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i)
    if (lower(text[i]) != prefix[i]) return false;
  return true;
}

bool isAlpha(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

// A scheme: a letter, then letters, digits, "+", "." or "-", then a colon
// not followed by a digit ("localhost:3000" has a port, not a scheme).
bool hasOtherScheme(std::string_view text) {
  if (text.empty() || !isAlpha(text[0])) return false;
  std::size_t i = 1;
  while (i < text.size() && (isAlpha(text[i]) || isDigit(text[i]) || text[i] == '+' || text[i] == '.' || text[i] == '-'))
    ++i;
  if (i >= text.size() || text[i] != ':') return false;
  // "mailto:x" has a non-digit after the colon, so it is a scheme. "localhost:3000" has '3', so it
  // is not. A colon at the very end, as in "a:", also counts as a scheme.
  return i + 1 >= text.size() || !isDigit(text[i + 1]);
}

// Counts every byte that is not a continuation byte, so "é" (two bytes) counts once.
std::size_t utf8Characters(std::string_view text) {
  return static_cast<std::size_t>(
      std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

std::string firstCharacters(std::string_view text, std::size_t count) {
  std::size_t seen = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Cuts just before the lead byte of character count+1, so no multi-byte character is split.
    // Text with count characters or fewer comes back whole.
    if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80 && seen++ == count) return std::string(text.substr(0, i));
  }
  return std::string(text);
}

}  // namespace

std::optional<std::string> normaliseLink(std::string_view text) {
  const std::string_view typed = trimText(text);
  if (typed.empty() || holdsSpace(typed)) return std::nullopt;
  const bool web = startsWithNoCase(typed, "http://") || startsWithNoCase(typed, "https://");
  if (!web && hasOtherScheme(typed)) return std::nullopt;
  const std::optional<WebAddress> address = webAddress(typed);
  if (!address) return std::nullopt;
  return web ? std::string(typed) : address->href;
}

// A blank field is valid even though normaliseLink gives nothing for it.
bool linkIsValid(std::string_view text) { return trimText(text).empty() || normaliseLink(text).has_value(); }

std::string linkLabel(std::string_view address) {
  const std::optional<WebAddress> read = webAddress(address);
  // An address that cannot be read, or that holds white space, is its own label.
  if (!read || holdsSpace(trimText(address))) return std::string(address);
  // The path: after the scheme and authority, up to a query or a fragment.
  const std::string& href = read->href;
  const std::size_t authority = href.find("://") + 3;
  const std::size_t pathStart = href.find('/', authority);
  std::string_view path = std::string_view(href).substr(pathStart);
  path = path.substr(0, path.find_first_of("?#"));
  std::string label = read->host;
  if (path != "/") label.append(path);
  // Past 48 characters the label becomes 45 characters plus "...", which is 48 in all. A label of
  // exactly 48 characters stays whole.
  if (utf8Characters(label) > 48) return firstCharacters(label, 45) + "...";
  return label;
}

}  // namespace lumaro
