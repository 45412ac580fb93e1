#pragma once

#include <string_view>
#include <vector>

namespace lumaro::shell {

// Brotli at its best quality; build time is cheap, the executable ships once.
std::vector<unsigned char> brotli_compress(std::string_view bytes);

}  // namespace lumaro::shell
