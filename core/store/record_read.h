// Records that arrive as JSON (a goal draft, a measure, fields to merge,
// raised proposals), read and checked exactly as a plan's own records are.
#pragma once

#include <rapidjson/document.h>

#include <optional>
#include <string>
#include <string_view>

#include "plan/records.h"
#include "store/goals.h"

namespace lumaro {

// A plan whose one field `field` ("measures", "proposals", "profile", ...)
// holds `value`, or the plan check's sentence when that value would not pass.
struct FieldRead {
  std::optional<Plan> plan;
  std::string problem;
};
FieldRead readPlanField(std::string_view field, const rapidjson::Value& value);

// Lays `fields` over the record as JavaScript's spread would: each given
// field replaces the record's; null removes an optional field (JSON has no
// undefined); the id never changes. Nothing, or the sentence that says why
// the merged record would not be valid (the record is then left unchanged).
std::optional<std::string> mergeFields(Profile& record, const rapidjson::Value& fields);
std::optional<std::string> mergeFields(Settings& record, const rapidjson::Value& fields);
std::optional<std::string> mergeFields(Goal& record, const rapidjson::Value& fields);
std::optional<std::string> mergeFields(Measure& record, const rapidjson::Value& fields);
std::optional<std::string> mergeFields(MeAction& record, const rapidjson::Value& fields);
std::optional<std::string> mergeFields(MeDo& record, const rapidjson::Value& fields);
std::optional<std::string> mergeFields(JournalEntry& record, const rapidjson::Value& fields);
std::optional<std::string> mergeFields(PlanList& record, const rapidjson::Value& fields);

// A measure given without id and goal id (a draft's, or a new one's fields).
struct MeasureRead {
  std::optional<Measure> measure;
  std::string problem;
};
MeasureRead measureFromFields(const rapidjson::Value& fields);

struct DraftRead {
  std::optional<GoalDraft> draft;
  std::string problem;
};
DraftRead goalDraftFrom(const rapidjson::Value& draft);

}  // namespace lumaro
