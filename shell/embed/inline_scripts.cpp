/*
 * Finds the inline scripts of an HTML page with a small scanner rather than a full parser.
 * inline_scripts moves from one '<' to the next, skips comments, and recognises a script start tag
 * without regard to case. It hands the tag's attributes to read_attributes and takes everything up
 * to the next "</script" as the body. The helpers lower only the text side before comparing, so
 * every prefix or needle passed to them must already be lower case.
 */
#include "embed/inline_scripts.h"

#include <cctype>

namespace lumaro::shell {
namespace {

char lower(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }

bool starts_with_nocase(std::string_view text, std::size_t at, std::string_view prefix) {
  if (at + prefix.size() > text.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i) {
    if (lower(text[at + i]) != prefix[i]) return false;
  }
  return true;
}

std::size_t find_nocase(std::string_view text, std::size_t from, std::string_view needle) {
  for (std::size_t at = from; at + needle.size() <= text.size(); ++at) {
    if (starts_with_nocase(text, at, needle)) return at;
  }
  return std::string_view::npos;
}

bool is_space(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f'; }

// Reads the attributes of a start tag from just after its name. Returns the
// position after '>' and whether a src attribute was present.
std::size_t read_attributes(std::string_view html, std::size_t at, bool& has_src) {
  has_src = false;
  while (at < html.size()) {
    char c = html[at];
    if (c == '>') return at + 1;
    // Stray spaces and slashes between attributes, as in <script defer/>, are stepped over.
    if (is_space(c) || c == '/') {
      ++at;
      continue;
    }
    std::size_t name_start = at;
    while (at < html.size() && !is_space(html[at]) && html[at] != '=' && html[at] != '>' &&
           html[at] != '/') {
      ++at;
    }
    std::string name;
    for (std::size_t i = name_start; i < at; ++i) name += lower(html[i]);
    // Only the attribute name matters: a src with an empty value still makes the script external.
    if (name == "src") has_src = true;
    while (at < html.size() && is_space(html[at])) ++at;
    if (at < html.size() && html[at] == '=') {
      ++at;
      while (at < html.size() && is_space(html[at])) ++at;
      if (at < html.size() && (html[at] == '"' || html[at] == '\'')) {
        char quote = html[at];
        std::size_t end = html.find(quote, at + 1);
        // An unclosed quote consumes the rest of the text, and the loop then ends with
        // html.size().
        at = end == std::string_view::npos ? html.size() : end + 1;
      } else {
        while (at < html.size() && !is_space(html[at]) && html[at] != '>') ++at;
      }
    }
  }
  return html.size();
}

}  // namespace

std::vector<std::string> inline_scripts(std::string_view html) {
  std::vector<std::string> scripts;
  std::size_t at = 0;
  while (at < html.size()) {
    std::size_t open = html.find('<', at);
    if (open == std::string_view::npos) break;
    // Comments are skipped first, so a script tag inside a comment is never hashed; an unclosed
    // comment ends the scan.
    if (html.compare(open, 4, "<!--") == 0) {
      std::size_t close = html.find("-->", open + 4);
      if (close == std::string_view::npos) break;
      at = close + 3;
      continue;
    }
    // after_name is just past "<script". The character there must end the tag name, so "<scripts>"
    // or "<script-x>" is not taken as a script.
    std::size_t after_name = open + 7;
    if (!starts_with_nocase(html, open, "<script") || after_name >= html.size() ||
        !(is_space(html[after_name]) || html[after_name] == '>' || html[after_name] == '/')) {
      at = open + 1;
      continue;
    }
    bool has_src = false;
    std::size_t body = read_attributes(html, after_name, has_src);
    std::size_t end = find_nocase(html, body, "</script");
    // A script with no closing tag runs to the end of the page.
    if (end == std::string_view::npos) end = html.size();
    if (!has_src) scripts.emplace_back(html.substr(body, end - body));
    // Resuming at "</script" means the closing tag is scanned next as an ordinary '<' and passed
    // over.
    at = end;
  }
  return scripts;
}

}  // namespace lumaro::shell
