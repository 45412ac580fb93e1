// A web address as a person types it into a link field: "example.com/page"
// is read as https://example.com/page. Only http and https addresses whose
// host name holds a dot are taken; what is kept is the address written out in
// full, and lists show its host without a leading "www.".
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace lumaro {

struct WebAddress {
  std::string href;  // "https://example.com/page"
  std::string host;  // "example.com"
};

// The address, or nothing when the text is not one (an empty text is none too).
std::optional<WebAddress> webAddress(std::string_view text);

}  // namespace lumaro
