/*
 * Maps a request path to an embedded asset. The path is percent-decoded, one leading slash is
 * removed, and an empty path becomes "index.html". Three candidate names are then tried by exact
 * match, with "index.html" as the last resort.
 */
#include "assets/asset_lookup.h"

#include <string>

namespace lumaro::shell {
namespace {

// A linear scan that returns the first entry whose path matches exactly.
const EmbeddedAsset* exact(AssetTable table, std::string_view path) {
  for (const EmbeddedAsset& asset : table) {
    if (asset.path == path) return &asset;
  }
  return nullptr;
}

int hex_value(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Request paths arrive escaped; the table holds file names as they are.
std::string unescape(std::string_view path) {
  std::string out;
  out.reserve(path.size());
  for (std::size_t i = 0; i < path.size(); ++i) {
    // An escape needs two characters after the '%'. A lone or malformed '%' is copied through
    // unchanged, so "%zz" stays "%zz" while "%20" becomes a space.
    if (path[i] == '%' && i + 2 < path.size()) {
      int high = hex_value(path[i + 1]);
      int low = hex_value(path[i + 2]);
      if (high >= 0 && low >= 0) {
        out += static_cast<char>(high * 16 + low);
        i += 2;
        continue;
      }
    }
    out += path[i];
  }
  return out;
}

}  // namespace

const EmbeddedAsset* find_asset(AssetTable table, std::string_view request_path) {
  std::string path = unescape(request_path);
  // Only one slash is removed, so "//x" is looked up as "/x".
  if (!path.empty() && path.front() == '/') path.erase(0, 1);
  if (path.empty()) path = "index.html";

  // For "/goal" the order is "goal", then "goal.html", then "goal/index.html".
  for (const std::string& candidate : {path, path + ".html", path + "/index.html"}) {
    if (const EmbeddedAsset* asset = exact(table, candidate)) return asset;
  }
  return exact(table, "index.html");
}

}  // namespace lumaro::shell
