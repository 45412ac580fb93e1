#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace lumaro::shell {

// The text of every script element in an HTML page that has no src
// attribute, exactly as the browser hashes it. Comments are skipped.
std::vector<std::string> inline_scripts(std::string_view html);

}  // namespace lumaro::shell
