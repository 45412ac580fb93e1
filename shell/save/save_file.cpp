/*
 * Writes a new file into a folder without overwriting any file. save_new_file checks the name,
 * then tries numbered names until an exclusive create succeeds. fill then writes the bytes, and
 * removes the file if writing or closing fails.
 */
#include "save/save_file.h"

#include <fcntl.h>
#include <glib.h>
#include <unistd.h>

#include <cerrno>

#include "save/file_name.h"

namespace lumaro::shell {
namespace {

std::string error_text(int error) { return g_strerror(error); }

// Writes everything, and removes the file when that fails, so a failed save
// leaves no half-written file behind.
Result<std::string> fill(int fd, const std::string& path, std::string_view contents) {
  std::size_t done = 0;
  while (done < contents.size()) {
    // write may store fewer bytes than asked; done advances by what was stored, and the loop asks
    // again for the rest.
    ssize_t written = ::write(fd, contents.data() + done, contents.size() - done);
    if (written < 0) {
      if (errno == EINTR) continue;
      int error = errno;
      ::close(fd);
      ::unlink(path.c_str());
      return failure<std::string>(error_text(error));
    }
    done += static_cast<std::size_t>(written);
  }
  if (::close(fd) != 0) {
    int error = errno;
    ::unlink(path.c_str());
    return failure<std::string>(error_text(error));
  }
  return success(path);
}

}  // namespace

Result<std::string> save_new_file(const std::string& folder, std::string_view wanted_name,
                                  std::string_view contents) {
  Result<std::string> name = download_file_name(wanted_name);
  if (!name.ok()) return name;

  // n runs from 0 to kMaxNumberedNames, 1,000 names in all. Only EEXIST moves on to the next name;
  // any other open error ends the save with its text.
  for (int n = 0; n <= kMaxNumberedNames; ++n) {
    std::string path = folder;
    if (path.empty() || path.back() != '/') path += '/';
    path += numbered_file_name(*name.value, n);
    int fd;
    do {
      fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    } while (fd < 0 && errno == EINTR);
    if (fd >= 0) return fill(fd, path, contents);
    if (errno != EEXIST) return failure<std::string>(error_text(errno));
  }
  return failure<std::string>(
      "There are already 1,000 files named like this in the Downloads folder.");
}

}  // namespace lumaro::shell
