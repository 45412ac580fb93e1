/*
 * Picks a Content-Type from a file's extension using a fixed table, and falls back to a generic
 * binary type for anything else.
 */
#include "assets/content_type.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace lumaro::shell {
namespace {

struct TypeByExtension {
  std::string_view extension;
  std::string_view type;
};

// Extensions are stored lowercase and without the dot. The first match wins, and several
// extensions share a type.
constexpr TypeByExtension kTypes[] = {
    {"html", "text/html; charset=utf-8"},
    {"js", "text/javascript"},
    {"mjs", "text/javascript"},
    {"css", "text/css"},
    {"wasm", "application/wasm"},
    {"json", "application/json"},
    {"webmanifest", "application/manifest+json"},
    {"woff2", "font/woff2"},
    {"woff", "font/woff"},
    {"svg", "image/svg+xml"},
    {"png", "image/png"},
    {"jpg", "image/jpeg"},
    {"jpeg", "image/jpeg"},
    {"webp", "image/webp"},
    {"ico", "image/x-icon"},
    {"txt", "text/plain; charset=utf-8"},
    {"map", "application/json"},
};

}  // namespace

std::string_view content_type_for(std::string_view path) {
  // Only the last path segment is searched for a dot, so a dot in a folder name such as "v1.2/app"
  // is never read as an extension.
  std::size_t slash = path.find_last_of('/');
  std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
  std::size_t dot = name.find_last_of('.');
  if (dot != std::string_view::npos) {
    // Lowercased so that "APP.JS" matches. For "a.tar.gz" only "gz" is tried, and "name." gives an
    // empty extension.
    std::string extension(name.substr(dot + 1));
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    for (const TypeByExtension& entry : kTypes) {
      if (entry.extension == extension) return entry.type;
    }
  }
  // Reached both without a dot and with an extension missing from the table.
  return "application/octet-stream";
}

}  // namespace lumaro::shell
