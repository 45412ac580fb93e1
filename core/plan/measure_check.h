// The test of a way to know, shared by the plan's measures and the measures
// of a goal draft.
#pragma once

#include <rapidjson/document.h>

namespace lumaro {

// The problem of a measure as the end of a sentence ("has no target"), or
// null when it passes. Its id and goal are not looked at.
const char* measureProblem(const rapidjson::Value& measure);

}  // namespace lumaro
