#pragma once

#include <string>
#include <string_view>

#include "app/result.h"

namespace lumaro::shell {

// How many numbered names are tried after the plain one.
inline constexpr int kMaxNumberedNames = 999;

// Writes the contents into the folder under the wanted name's last
// component, or under the first free numbered name when that is taken.
// Never replaces a file: each name is created exclusively, which also closes
// the gap between testing a name and writing it. Returns the full path of
// the written file.
Result<std::string> save_new_file(const std::string& folder, std::string_view wanted_name,
                                  std::string_view contents);

}  // namespace lumaro::shell
