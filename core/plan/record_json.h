// Single records written exactly as the plan writer writes them, for answers
// that carry a few changed records rather than the whole plan.
#pragma once

#include <string_view>

#include "plan/json_writer.h"
#include "plan/records.h"

namespace lumaro {

void writeRecord(JsonWriter& out, const Profile& record);
void writeRecord(JsonWriter& out, const Settings& record);
void writeRecord(JsonWriter& out, const Goal& record);
void writeRecord(JsonWriter& out, const Measure& record);
void writeRecord(JsonWriter& out, const CheckIn& record);
void writeRecord(JsonWriter& out, const MeAction& record);
void writeRecord(JsonWriter& out, const MeDo& record);
void writeRecord(JsonWriter& out, const JournalEntry& record);
void writeRecord(JsonWriter& out, const PlanList& record);
void writeRecord(JsonWriter& out, const Keepsake& record);
void writeRecord(JsonWriter& out, const Proposal& record);
void writeRecord(JsonWriter& out, const PointsEntry& record);
void writeRecord(JsonWriter& out, const ScorecardOverride& record);

// The plan's known top-level fields, in the order the plan writer writes them.
inline constexpr std::string_view kPlanFields[] = {
    "schema",     "updatedAt",  "profile", "settings",   "goals",      "measures",    "checkIns",
    "actions",    "meDos",      "journal", "lists",      "motivation", "proposals",   "points",
    "reflection", "goalLines",  "assessment", "style",   "personality", "reviewsDone", "isSample",
    "scorecards"};

// One top-level field of the plan by its name ("profile", "reflection",
// "goals", ...), as writePlan writes it. False when the plan has no such field.
bool writePlanField(JsonWriter& out, const Plan& plan, std::string_view name);

}  // namespace lumaro
