#include "assets/brotli_decode.h"

#include <brotli/decode.h>

#include <cstdint>

namespace lumaro::shell {

Result<std::string> decompress_asset(const EmbeddedAsset& asset) {
  // The original size is known, so one call into an exact buffer suffices;
  // one spare byte lets a stored size that is too small show up as an error.
  std::string bytes(asset.size + 1, '\0');
  std::size_t decoded = bytes.size();
  BrotliDecoderResult result = BrotliDecoderDecompress(
      asset.brotli.size(), asset.brotli.data(), &decoded,
      reinterpret_cast<std::uint8_t*>(bytes.data()));
  if (result != BROTLI_DECODER_RESULT_SUCCESS || decoded != asset.size) {
    return failure<std::string>("The embedded file " + std::string(asset.path) +
                                " is damaged.");
  }
  bytes.resize(decoded);
  return success(std::move(bytes));
}

}  // namespace lumaro::shell
