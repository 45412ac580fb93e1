/*
 * Picks the Downloads folder and creates it when missing; user_downloads_folder feeds GLib's
 * lookups into downloads_folder.
 */
#include "save/downloads_folder.h"

#include <glib.h>

#include <cerrno>

namespace lumaro::shell {

Result<std::string> downloads_folder(const char* configured, const std::string& home) {
  std::string folder = configured != nullptr ? configured : home + "/Downloads";
  // A folder that already exists counts as success.
  if (g_mkdir_with_parents(folder.c_str(), 0755) != 0) {
    return failure<std::string>(g_strerror(errno));
  }
  return success(folder);
}

Result<std::string> user_downloads_folder() {
  return downloads_folder(g_get_user_special_dir(G_USER_DIRECTORY_DOWNLOAD), g_get_home_dir());
}

}  // namespace lumaro::shell
