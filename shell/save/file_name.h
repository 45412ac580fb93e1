#pragma once

#include <string>
#include <string_view>

#include "app/result.h"

namespace lumaro::shell {

extern const char* const kInvalidFileName;  // "The file name is not valid"

// The name a saved file gets: the last component of the wanted name read as
// a path, so that directories in it are never used. Fails when there is no
// usable component (empty, ".", "..", only separators or dots, a bare drive)
// or the name is not valid UTF-8 or holds a NUL byte.
Result<std::string> download_file_name(std::string_view wanted);

// The name to try at a given collision count: the name itself for 0, then
// "{stem} ({n}).{extension}", or "{stem} ({n})" for a name without extension.
// The split is at the last dot; a name whose only dot leads it (".profile")
// has no extension.
std::string numbered_file_name(const std::string& name, int n);

}  // namespace lumaro::shell
