// lumaro_embed DIST OUTPUT.cpp
//
// Packs every file of the built page into a C++ source file: brotli-compressed
// bytes, original sizes and the page's content security policy with the
// hashes of the inline scripts of index.html.
#include <algorithm>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include "embed/asset_source.h"
#include "embed/brotli_encode.h"
#include "embed/content_policy.h"
#include "embed/inline_scripts.h"

namespace fs = std::filesystem;
using namespace lumaro::shell;

namespace {

std::string read_file(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  // Binary mode keeps the bytes exactly as stored, which the hashes and the recorded size depend
  // on.
  if (!in) throw std::runtime_error("cannot read " + path.string());
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void write_file(const fs::path& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  // The stream is checked after writing, so a failed open and a failed write both throw.
  out << text;
  if (!out) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace

// Exits with 2 on wrong usage, with 1 on any thrown error or a missing index.html, and with 0 once
// the output is written.
int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: lumaro_embed DIST OUTPUT.cpp\n";
    return 2;
  }
  try {
    fs::path dist = argv[1];
    std::vector<fs::path> files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(dist)) {
      if (entry.is_regular_file()) files.push_back(entry.path());
    }
    // Sorting makes the generated source independent of the directory iteration order, so the same
    // DIST always yields the same output.
    std::sort(files.begin(), files.end());

    std::vector<PackedAsset> assets;
    std::string policy;
    bool has_page = false;
    for (const fs::path& file : files) {
      std::string bytes = read_file(file);
      PackedAsset asset;
      // Paths are stored relative to DIST with forward slashes, e.g. DIST/assets/app.js becomes
      // "assets/app.js".
      asset.path = fs::relative(file, dist).generic_string();
      asset.size = bytes.size();
      asset.brotli = brotli_compress(bytes);
      // Only the top-level page is scanned: an index.html in a subfolder has a path such as
      // "sub/index.html" and does not match.
      if (asset.path == "index.html") {
        has_page = true;
        policy = content_policy(inline_scripts(bytes));
      }
      assets.push_back(std::move(asset));
    }
    // Without the page there is no policy, so no output file is written at all.
    if (!has_page) {
      std::cerr << "lumaro_embed: " << dist.string()
                << " has no index.html; build the page first.\n";
      return 1;
    }
    write_file(argv[2], asset_source(assets, policy));
  } catch (const std::exception& error) {
    std::cerr << "lumaro_embed: " << error.what() << "\n";
    return 1;
  }
  return 0;
}
