// The plan as JSON text: reading a checked value into records, writing
// records back in a fixed field order, and reading plan text as a whole.
#pragma once

#include <rapidjson/document.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "plan/json_writer.h"
#include "plan/plan_check.h"
#include "plan/records.h"

namespace lumaro {

// The records of a value that passed checkPlan. Fields the records do not
// name are kept in each record's `extra`, in JavaScript's order; a repeated
// name counts with its last value, as JSON.parse reads it.
Plan planFromJson(const rapidjson::Value& value);

// The plan as one JSON text: known fields in their table order, then the
// unknown ones; optional fields are left out when empty.
std::string planToJson(const Plan& plan);

// Writes the plan as one value, for a caller that embeds it in a larger answer.
void writePlan(const Plan& plan, JsonWriter& out);

struct PlanRead {
  std::optional<Plan> plan;
  std::string error;  // the check's sentence when there is no plan
};

// Parses, checks and converts plan text. Nothing is migrated here.
PlanRead readPlan(std::string_view text);

// Plan text parsed and checked, not yet made into records: the two halves of
// `readPlan`, for a caller that runs them apart (start-up, in two tasks).
struct CheckedPlanText {
  std::unique_ptr<rapidjson::Document> document;  // null when the text is no plan
  std::string error;
};
CheckedPlanText checkPlanText(std::string_view text);
PlanRead readCheckedPlan(const CheckedPlanText& checked);

}  // namespace lumaro
