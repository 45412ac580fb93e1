/*
 * Checks content_type_for against file paths. The type follows the extension of the final path
 * component, whatever the letter case. An unknown extension, or none at all, gives
 * application/octet-stream.
 */
#include "assets/content_type.h"

#include <gtest/gtest.h>

namespace lumaro::shell {
namespace {

TEST(ContentType, FollowsTheExtension) {
  const std::pair<const char*, const char*> cases[] = {
      {"index.html", "text/html; charset=utf-8"},
      {"assets/index-PMlpxuLC.js", "text/javascript"},
      {"assets/style-Cd9PB_Fg.css", "text/css"},
      {"assets/core-4f2a.wasm", "application/wasm"},
      {"assets/figtree-latin-wght-normal-D_ZTVpCC.woff2", "font/woff2"},
      {"favicon.svg", "image/svg+xml"},
      {"icons/icon-192.png", "image/png"},
      {"data.json", "application/json"},
      {"manifest.webmanifest", "application/manifest+json"},
      {"ICON.PNG", "image/png"},
      {"LICENSE", "application/octet-stream"},
      {"archive.tar.unknown", "application/octet-stream"},
      {"folder.js/README", "application/octet-stream"},  // a dot in a folder is no extension
  };
  // Only the last extension counts, so "archive.tar.unknown" is not read as a tar file.
  for (const auto& [path, type] : cases) EXPECT_EQ(content_type_for(path), type) << path;
}

}  // namespace
}  // namespace lumaro::shell
