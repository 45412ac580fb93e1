// lumaro-plan's commands on plan files: check, migrate and scores.
#pragma once

#include <string>
#include <vector>

namespace lumaro::cli {

// Each takes the arguments after the command's name and gives the exit status.
int checkCommand(const std::vector<std::string>& args);
int migrateCommand(const std::vector<std::string>& args);
int scoresCommand(const std::vector<std::string>& args);

}  // namespace lumaro::cli
