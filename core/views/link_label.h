// How a list shows a web address: its host without "www." and its path, cut
// short when long, so a row never carries a long tracking address whole.
#pragma once

#include <string>

#include "plan/web_address.h"

namespace lumaro {

// "example.com/talk"; the host alone for the path "/"; past 48 characters the
// first 45 and "...".
std::string linkLabel(const WebAddress& address);

}  // namespace lumaro
