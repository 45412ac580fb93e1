#pragma once

#include <string_view>

#include "assets/embedded_asset.h"

namespace lumaro::shell {

// The asset that answers a request path ("/goal", "assets/app.js", ""):
// the exact file, else the path with ".html", else the path's "index.html",
// else the page itself, so that every unknown path shows the page and the page
// reads its route from the location hash. Null only when the table has no
// "index.html".
const EmbeddedAsset* find_asset(AssetTable table, std::string_view request_path);

}  // namespace lumaro::shell
