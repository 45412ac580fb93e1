#pragma once

#include <string>

#include "app/result.h"
#include "assets/embedded_asset.h"

namespace lumaro::shell {

// The asset's original bytes.
Result<std::string> decompress_asset(const EmbeddedAsset& asset);

}  // namespace lumaro::shell
