#pragma once

#include <string>
#include <vector>

namespace lumaro::shell {

struct PackedAsset {
  std::string path;  // relative, with forward slashes
  std::vector<unsigned char> brotli;
  std::size_t size = 0;
};

// C++ source that defines embedded_assets() and embedded_policy() over the
// given files (see assets/embedded_asset.h).
std::string asset_source(const std::vector<PackedAsset>& assets, const std::string& policy);

}  // namespace lumaro::shell
