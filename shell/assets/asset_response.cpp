/*
 * Builds the HTTP-style answer for an app path: it finds the asset, decompresses it, and attaches
 * its content type and headers. Either failure comes back as a sentence in the Result instead of a
 * response.
 */
#include "assets/asset_response.h"

#include "assets/asset_lookup.h"
#include "assets/brotli_decode.h"
#include "assets/content_type.h"

namespace lumaro::shell {

Result<AssetResponse> respond_to(AssetTable table, std::string_view policy,
                                 std::string_view request_path) {
  const EmbeddedAsset* asset = find_asset(table, request_path);
  // find_asset falls back to "index.html", so null means the table has no page at all.
  if (asset == nullptr) {
    return failure<AssetResponse>("The page is missing from the program.");
  }
  Result<std::string> bytes = decompress_asset(*asset);
  if (!bytes.ok()) return failure<AssetResponse>(bytes.error);

  AssetResponse response;
  // served_path is the file that answered, which differs from the request whenever a fallback was
  // used.
  response.served_path = std::string(asset->path);
  response.headers.emplace_back("Content-Type", std::string(content_type_for(asset->path)));
  response.headers.emplace_back("X-Content-Type-Options", "nosniff");
  // The check uses the served file's name, so an unknown path answered with index.html still
  // carries the policy.
  if (asset->path.ends_with(".html")) {
    response.headers.emplace_back("Content-Security-Policy", std::string(policy));
  }
  response.body = std::move(*bytes.value);
  return success(std::move(response));
}

}  // namespace lumaro::shell
