// The plan check: whether a parsed JSON value is a plan this version can
// hold, and if not, the first problem in words. Every plan that comes from
// outside the store passes it before it is used.
#pragma once

#include <rapidjson/document.h>

#include <optional>
#include <string>

namespace lumaro {

// Nothing for a valid plan; otherwise one sentence such as "Item 2 in goals
// has an unknown scorecard." Fields the check does not name are ignored.
std::optional<std::string> checkPlan(const rapidjson::Value& value);

inline bool isPlan(const rapidjson::Value& value) { return !checkPlan(value).has_value(); }

}  // namespace lumaro
