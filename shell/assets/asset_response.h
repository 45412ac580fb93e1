#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/result.h"
#include "assets/embedded_asset.h"

namespace lumaro::shell {

struct AssetResponse {
  std::string served_path;
  std::vector<std::pair<std::string, std::string>> headers;
  std::string body;
};

// The answer to a request for a path of the app's origin. Pages (files ending
// in ".html") carry the content security policy; their scripts, styles, fonts
// and pictures do not need it.
Result<AssetResponse> respond_to(AssetTable table, std::string_view policy,
                                 std::string_view request_path);

}  // namespace lumaro::shell
