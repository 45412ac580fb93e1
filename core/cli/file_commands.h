// lumaro-plan's commands on plan files as the app writes and reads them:
// the two CSV files, and a file read as the app's import reads it.
#pragma once

#include <string>
#include <vector>

namespace lumaro::cli {

// csv checkins FILE | csv goals FILE [--today YYYY-MM-DD]
int csvCommand(const std::vector<std::string>& args);
// import FILE
int importCommand(const std::vector<std::string>& args);

}  // namespace lumaro::cli
