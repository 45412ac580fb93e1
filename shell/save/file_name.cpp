/*
 * Reduces a name from the page to one last path component, and on collisions builds the numbered
 * variants that save_new_file tries in turn.
 */
#include "save/file_name.h"

#include <glib.h>

namespace lumaro::shell {

const char* const kInvalidFileName = "The file name is not valid";

namespace {

// Both slash kinds separate, so a name like "..\a.txt" reduces to "a.txt" too.
bool is_separator(char c) { return c == '/' || c == '\\'; }

bool is_bare_drive(std::string_view name) {
  return name.size() == 2 && g_ascii_isalpha(name[0]) && name[1] == ':';
}

}  // namespace

// Trailing separators are skipped first, then the name runs back to the previous separator:
// "reports//" gives "reports", and "a/.." gives "..", which is then refused.
Result<std::string> download_file_name(std::string_view wanted) {
  std::size_t end = wanted.size();
  while (end > 0 && is_separator(wanted[end - 1])) --end;
  std::size_t start = end;
  while (start > 0 && !is_separator(wanted[start - 1])) --start;
  std::string_view name = wanted.substr(start, end - start);

  bool only_dots = name.find_first_not_of('.') == std::string_view::npos;
  if (name.empty() || only_dots || is_bare_drive(name) ||
      name.find('\0') != std::string_view::npos ||
      !g_utf8_validate(name.data(), static_cast<gssize>(name.size()), nullptr)) {
    return failure<std::string>(kInvalidFileName);
  }
  return success(std::string(name));
}

std::string numbered_file_name(const std::string& name, int n) {
  if (n == 0) return name;
  std::size_t dot = name.rfind('.');
  bool has_extension = dot != std::string::npos && dot != 0;
  std::string stem = has_extension ? name.substr(0, dot) : name;
  // Only an empty name leaves the stem empty, because a dot at index 0 means no extension; "" with
  // n=1 gives "file (1)".
  if (stem.empty()) stem = "file";
  std::string numbered = stem + " (" + std::to_string(n) + ")";
  if (has_extension) numbered += name.substr(dot);
  return numbered;
}

}  // namespace lumaro::shell
