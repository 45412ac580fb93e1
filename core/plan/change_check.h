// The test of a Change, the edit a proposal option would make to the plan.
#pragma once

#include <rapidjson/document.h>

#include <optional>
#include <string>

namespace lumaro {

// The problem of a change as the end of a sentence that follows "has a
// choice that" ("is a group that is not a list"), or nothing when it passes.
// `depth` is 0 for an option's own change; groups may nest three deep.
std::optional<std::string> changeProblem(const rapidjson::Value* change, int depth = 0);

// The problem of a goal draft, as the end of a sentence that follows "is a
// goal that", or nothing when it passes.
std::optional<std::string> draftProblem(const rapidjson::Value* draft);

}  // namespace lumaro
