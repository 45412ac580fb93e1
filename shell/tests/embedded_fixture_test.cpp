// The generated asset table of tests/fixture-dist, read back.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "assets/brotli_decode.h"
#include "assets/embedded_asset.h"

namespace lumaro::shell {
namespace {

namespace fs = std::filesystem;

// Reads the whole file in binary mode, so line endings and NULs compare unchanged.
std::string read_file(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST(EmbeddedFixture, HoldsEveryFileByteForByte) {
  // LUMARO_FIXTURE_DIST names the fixture folder the table was generated from.
  fs::path dist = LUMARO_FIXTURE_DIST;
  std::set<std::string> on_disk;
  for (const auto& entry : fs::recursive_directory_iterator(dist)) {
    // Relative paths in generic form use forward slashes, the form the table's paths take.
    if (entry.is_regular_file()) on_disk.insert(fs::relative(entry.path(), dist).generic_string());
  }
  std::set<std::string> embedded;
  for (const EmbeddedAsset& asset : embedded_assets()) {
    embedded.insert(std::string(asset.path));
    Result<std::string> bytes = decompress_asset(asset);
    ASSERT_TRUE(bytes.ok()) << asset.path;
    EXPECT_EQ(*bytes.value, read_file(dist / asset.path)) << asset.path;
  }
  // Comparing the sets catches a file present on only one side; the loop above has already
  // compared the bytes of each embedded file.
  EXPECT_EQ(embedded, on_disk);
}

// The policy is compared whole, so any added source or directive fails this test.
TEST(EmbeddedFixture, PolicyAllowsOnlyTheSeedScript) {
  // The seed element's text is "null"; its SHA-256, in base64.
  EXPECT_EQ(embedded_policy(),
            "default-src 'self'; "
            "script-src 'self' 'sha256-dCNOmK/nSY+12vHzasLXiswzlGT5UHA7jAGYkvmCuQs=' "
            "'wasm-unsafe-eval'; "
            "style-src 'self' 'unsafe-inline'; img-src 'self' data: blob:; "
            "font-src 'self' data:; connect-src 'self'");
}

}  // namespace
}  // namespace lumaro::shell
