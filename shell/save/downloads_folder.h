#pragma once

#include <string>

#include "app/result.h"

namespace lumaro::shell {

// The folder that saved files go to: the configured XDG Downloads folder, or
// HOME/Downloads when none is configured. Either is created when missing.
Result<std::string> downloads_folder(const char* configured, const std::string& home);

// The same for the current user, from GLib's view of the environment.
Result<std::string> user_downloads_folder();

}  // namespace lumaro::shell
