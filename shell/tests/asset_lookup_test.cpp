/*
 * Checks how find_asset picks a file for a request path. An exact file comes first, then the .html
 * or /index.html form of a route, and index.html is the fallback. Percent escapes are decoded
 * before matching.
 */
#include "assets/asset_lookup.h"

#include <gtest/gtest.h>

#include <string>

namespace lumaro::shell {
namespace {

// The lookup reads only the paths, so the entries carry no bytes and size 0.
const EmbeddedAsset kTable[] = {
    {"index.html", {}, 0},  {"about.html", {}, 0},      {"help/index.html", {}, 0},
    {"assets/app.js", {}, 0}, {"notes on me.txt", {}, 0}, {"goals", {}, 0},
};

struct LookupCase {
  const char* request;
  const char* served;
};

TEST(AssetLookup, FindsTheFileOrFallsBackToThePage) {
  const LookupCase cases[] = {
      {"/", "index.html"},
      {"", "index.html"},
      {"/index.html", "index.html"},
      {"goal", "index.html"},  // a route: no goal, goal.html or goal/index.html
      {"/goal/week", "index.html"},
      {"/assets/app.js", "assets/app.js"},
      {"assets/app.js", "assets/app.js"},
      {"/assets/missing.js", "index.html"},
      {"/about", "about.html"},
      {"/help", "help/index.html"},
      {"/goals", "goals"},  // the exact file wins over goals.html or goals/index.html
      {"/notes%20on%20me.txt", "notes on me.txt"},
      {"/ASSETS/APP.JS", "index.html"},  // paths are case-sensitive
  };
  for (const LookupCase& c : cases) {
    const EmbeddedAsset* asset = find_asset(kTable, c.request);
    ASSERT_NE(asset, nullptr) << c.request;
    EXPECT_EQ(asset->path, c.served) << c.request;
  }
}

// Without index.html a route has nothing to fall back to and gives nullptr, while an exact file is
// still found.
TEST(AssetLookup, IsEmptyWithoutAPage) {
  const EmbeddedAsset table[] = {{"assets/app.js", {}, 0}};
  EXPECT_EQ(find_asset(table, "/goal"), nullptr);
  EXPECT_NE(find_asset(table, "/assets/app.js"), nullptr);
}

}  // namespace
}  // namespace lumaro::shell
