// lumaro-plan's commands for making goals: draft, tags and smart.
#pragma once

#include <string>
#include <vector>

namespace lumaro::cli {

// draft "SENTENCE" [--scorecard healthy|people|money|better] [--today YYYY-MM-DD]
int draftCommand(const std::vector<std::string>& args);

// tags "TEXT" [--scorecard ID]
int tagsCommand(const std::vector<std::string>& args);

// smart CARD.json [--today YYYY-MM-DD]
int smartCommand(const std::vector<std::string>& args);

}  // namespace lumaro::cli
