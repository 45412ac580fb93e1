/*
 * Builds the page's Content-Security-Policy string. Each inline script adds one 'sha256-<base64>'
 * source between 'self' and 'wasm-unsafe-eval', computed with GLib's SHA-256 checksum and base64
 * encoder.
 */
#include "embed/content_policy.h"

#include <glib.h>

namespace lumaro::shell {

std::string script_hash_source(const std::string& script_text) {
  GChecksum* checksum = g_checksum_new(G_CHECKSUM_SHA256);
  g_checksum_update(checksum, reinterpret_cast<const guchar*>(script_text.data()),
                    static_cast<gssize>(script_text.size()));
  // A SHA-256 digest is 32 bytes; length goes in as the buffer size and comes back as the count
  // written.
  guint8 digest[32];
  gsize length = sizeof digest;
  g_checksum_get_digest(checksum, digest, &length);
  g_checksum_free(checksum);
  gchar* encoded = g_base64_encode(digest, length);
  std::string source = std::string("sha256-") + encoded;
  g_free(encoded);
  return source;
}

std::string content_policy(const std::vector<std::string>& inline_script_texts) {
  std::string script_src = "'self'";
  // With no inline scripts, script-src is just 'self' 'wasm-unsafe-eval'; otherwise the hashes
  // follow the order of the given texts.
  for (const std::string& text : inline_script_texts) {
    script_src += " '" + script_hash_source(text) + "'";
  }
  script_src += " 'wasm-unsafe-eval'";
  return "default-src 'self'; script-src " + script_src +
         "; style-src 'self' 'unsafe-inline'; img-src 'self' data: blob:; "
         "font-src 'self' data:; connect-src 'self'";
}

}  // namespace lumaro::shell
