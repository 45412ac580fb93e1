#pragma once

#include <cstddef>
#include <span>
#include <string_view>

namespace lumaro::shell {

// One file of the built page, stored brotli-compressed in the executable.
struct EmbeddedAsset {
  std::string_view path;  // relative to the page's folder, e.g. "assets/app.js"
  std::span<const unsigned char> brotli;
  std::size_t size;  // bytes once decompressed
};

using AssetTable = std::span<const EmbeddedAsset>;

// Defined by the source file that lumaro_embed generates from the built page.
AssetTable embedded_assets();
// The Content-Security-Policy for the page, with the hashes of its inline
// scripts.
std::string_view embedded_policy();

}  // namespace lumaro::shell
