// lumaro-plan's commands on what a plan suggests about itself: proposals
// and the vital few.
#pragma once

#include <string>
#include <vector>

namespace lumaro::cli {

// Each takes the arguments after the command's name and gives the exit status.
int proposalsCommand(const std::vector<std::string>& args);
int vitalFewCommand(const std::vector<std::string>& args);

}  // namespace lumaro::cli
