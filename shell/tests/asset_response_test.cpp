/*
 * Checks respond_to end to end over Brotli-packed assets. It covers which headers each kind of
 * file gets, that bodies come back byte for byte, and the errors for a damaged or empty table.
 */
#include "assets/asset_response.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "embed/brotli_encode.h"

namespace lumaro::shell {
namespace {

// Value of the first header with exactly this name, or nullptr; the pointer stays valid only while
// the response lives.
const char* header(const AssetResponse& response, const std::string& name) {
  for (const auto& [key, value] : response.headers) {
    if (key == name) return value.c_str();
  }
  return nullptr;
}

// A small page packed the way lumaro_embed packs it.
class AssetResponseTest : public ::testing::Test {
 protected:
  // Keeps the unpacked length next to the packed bytes, as the table stores it; the damaged-asset
  // test shows that respond_to checks the two against each other.
  void add(const char* path, const std::string& bytes) {
    paths_.push_back(path);
    packed_.push_back(brotli_compress(bytes));
    sizes_.push_back(bytes.size());
  }
  // One entry per add() call, in call order, so index 0 is the first file added.
  std::vector<EmbeddedAsset> table() const {
    std::vector<EmbeddedAsset> assets;
    for (std::size_t i = 0; i < paths_.size(); ++i) {
      assets.push_back({paths_[i], packed_[i], sizes_[i]});
    }
    return assets;
  }

  std::vector<std::string> paths_;
  std::vector<std::vector<unsigned char>> packed_;
  std::vector<std::size_t> sizes_;
};

// Only HTML replies get the Content-Security-Policy header, including the fallback for a route and
// help/index.html; scripts, styles and WebAssembly get only their type.
TEST_F(AssetResponseTest, OnlyPagesCarryThePolicy) {
  add("index.html", "<!doctype html><div id=\"root\"></div>");
  add("help/index.html", "<p>help</p>");
  add("assets/app.js", "console.log('hi')");
  add("assets/style.css", "body{}");
  // The length is given because the bytes hold NULs that would end a C string early.
  add("assets/core.wasm", std::string("\0asm\1\0\0\0", 8));
  std::vector<EmbeddedAsset> assets = table();

  struct Case {
    const char* request;
    const char* type;
    bool has_policy;
  };
  const Case cases[] = {
      {"/", "text/html; charset=utf-8", true},
      {"/goal", "text/html; charset=utf-8", true},
      {"/help", "text/html; charset=utf-8", true},
      {"/assets/app.js", "text/javascript", false},
      {"/assets/style.css", "text/css", false},
      {"/assets/core.wasm", "application/wasm", false},
  };
  for (const Case& c : cases) {
    Result<AssetResponse> response = respond_to(assets, "default-src 'self'", c.request);
    ASSERT_TRUE(response.ok()) << c.request << ": " << response.error;
    EXPECT_STREQ(header(*response.value, "Content-Type"), c.type) << c.request;
    const char* policy = header(*response.value, "Content-Security-Policy");
    if (c.has_policy) {
      EXPECT_STREQ(policy, "default-src 'self'") << c.request;
    } else {
      EXPECT_EQ(policy, nullptr) << c.request;
    }
  }
}

TEST_F(AssetResponseTest, ServesTheOriginalBytes) {
  std::string binary;
  // 7919 is odd, so each run of 256 values of i covers every byte value once, NUL included.
  for (int i = 0; i < 5000; ++i) binary += static_cast<char>((i * 7919) % 256);
  add("index.html", "page");
  add("blob.bin", binary);
  add("empty.txt", "");
  std::vector<EmbeddedAsset> assets = table();

  EXPECT_EQ(respond_to(assets, "", "/blob.bin").value->body, binary);
  EXPECT_EQ(respond_to(assets, "", "/empty.txt").value->body, "");
  // An unknown path is answered with index.html's body.
  EXPECT_EQ(respond_to(assets, "", "/nowhere").value->body, "page");
}

TEST_F(AssetResponseTest, ReportsDamagedOrMissingAssets) {
  add("index.html", "the page");
  std::vector<EmbeddedAsset> assets = table();
  assets[0].size = 3;  // the stored size disagrees with the bytes
  Result<AssetResponse> damaged = respond_to(assets, "", "/");
  EXPECT_EQ(damaged.error, "The embedded file index.html is damaged.");

  Result<AssetResponse> missing = respond_to({}, "", "/");
  EXPECT_EQ(missing.error, "The page is missing from the program.");
}

}  // namespace
}  // namespace lumaro::shell
