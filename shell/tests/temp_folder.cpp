/*
 * Implements the test helper folder. The constructor makes a uniquely named folder in the system's
 * temporary location, and the destructor deletes it with everything left inside. In between, the
 * helpers read and write whole files by name in binary mode and list the sorted names.
 */
#include "temp_folder.h"

#include <glib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace lumaro::shell::testing {

TempFolder::TempFolder() {
  // Passing null for the error means a failure is known only by the null result.
  gchar* made = g_dir_make_tmp("lumaro-shell-XXXXXX", nullptr);
  if (made == nullptr) throw std::runtime_error("no temporary folder");
  path_ = made;
  g_free(made);
}

TempFolder::~TempFolder() {
  std::error_code ignored;
  // Errors are swallowed so the destructor never throws.
  std::filesystem::remove_all(path_, ignored);
}

void TempFolder::write(const std::string& name, const std::string& contents) const {
  // Binary mode keeps "\r\n" and other bytes unchanged, as the UTF-8 round-trip test needs.
  std::ofstream(file(name), std::ios::binary) << contents;
}

std::string TempFolder::read(const std::string& name) const {
  std::ifstream in(file(name), std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::vector<std::string> TempFolder::names() const {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(path_)) {
    names.push_back(entry.path().filename().string());
  }
  // Directory order is unspecified, so sorting lets tests compare against a fixed list.
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace lumaro::shell::testing
