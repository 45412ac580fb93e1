#pragma once

#include <string_view>

namespace lumaro::shell {

// The Content-Type for a served file, from its extension. WebAssembly must be
// "application/wasm" or streaming compilation refuses the module.
std::string_view content_type_for(std::string_view path);

}  // namespace lumaro::shell
