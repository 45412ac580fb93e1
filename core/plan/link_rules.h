// A web link typed into a journal entry or a keepsake: whether it is one,
// the address it opens, and the short label lists show for it. Built on the
// web address reader, with two refusals of its own: white space anywhere in
// the text, and any scheme other than the two web schemes ("mailto:x@y.com"
// is not read as a host named y.com).
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace lumaro {

// The full address, or none. "example.com/article" gives
// "https://example.com/article"; "http://" and "https://" addresses are
// taken as typed when they have a dotted host.
std::optional<std::string> normaliseLink(std::string_view text);

// True for an empty (trimmed) text, or one normaliseLink takes.
bool linkIsValid(std::string_view text);

// The host without a leading "www.", then the path unless it is "/"; past 48
// characters, the first 45 and "...". An address that cannot be read is its
// own label.
std::string linkLabel(std::string_view address);

}  // namespace lumaro
