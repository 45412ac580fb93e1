// Which texts of a plan open as links. A plan may come from anywhere (a file,
// another window, an embedded copy), so its link fields are outside text: only
// addresses that open a web page or a new mail are ever made clickable, and
// everything else is shown as plain text.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace lumaro {

// The address to open for a link field, or nothing when the text must stay
// plain text. Clickable: http:// and https:// with a host, and mailto: with an
// address, the scheme in any capitals, surrounding spaces ignored. Any other
// scheme (javascript:, data:, file:, ...), no scheme at all, or a space or
// control character inside the address, is not.
std::optional<std::string> clickableHref(std::string_view text);

}  // namespace lumaro
