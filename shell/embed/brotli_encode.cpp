/*
 * Compresses a byte string with brotli in one call, into a buffer sized by the encoder's own
 * worst-case bound, then trims the buffer to the bytes actually written.
 */
#include "embed/brotli_encode.h"

#include <brotli/encode.h>

#include <cstdint>
#include <stdexcept>

namespace lumaro::shell {

std::vector<unsigned char> brotli_compress(std::string_view bytes) {
  std::size_t capacity = BrotliEncoderMaxCompressedSize(bytes.size());
  // The capacity never falls below 16 bytes, so even a tiny or empty input gets a real buffer to
  // write into.
  if (capacity < 16) capacity = 16;
  std::vector<unsigned char> out(capacity);
  // written goes in as the buffer's capacity and comes back as the compressed length.
  std::size_t written = out.size();
  if (!BrotliEncoderCompress(BROTLI_MAX_QUALITY, BROTLI_DEFAULT_WINDOW, BROTLI_MODE_GENERIC,
                             bytes.size(), reinterpret_cast<const std::uint8_t*>(bytes.data()),
                             &written, out.data())) {
    // Only a build tool calls this; it reports and stops.
    throw std::runtime_error("brotli could not compress the file");
  }
  out.resize(written);
  return out;
}

}  // namespace lumaro::shell
