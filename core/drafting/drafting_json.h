// Drafts, SMART reports and goal cards as JSON, for lumaro-plan and the
// boundary: the field names the page uses, numbers as numbers.
#pragma once

#include <rapidjson/document.h>

#include <optional>
#include <string>

#include "drafting/smart_report.h"
#include "plan/json_writer.h"
#include "store/goals.h"

namespace lumaro {

// scorecardId, area, name, want, why, weeks, rhythm, measures (kind, role,
// label, unit, period, target and start when it has one), firstAction and
// libraryId when set.
void writeGoalDraft(JsonWriter& out, const GoalDraft& draft);

// {lines: [{letter, word, ok, text}], score, summary}
void writeSmartReport(JsonWriter& out, const SmartReport& report);

// A measure draft as the page holds it: key, kind, role, label, unit,
// period, target and start as text.
void writeMeasureDraft(JsonWriter& out, const MeasureDraft& draft);

struct CardRead {
  std::optional<SmartCard> card;
  std::string error;  // a sentence when there is no card
};

// A goal card: name, want, why, area (text; missing is empty), weeks (a
// number), rhythm, and measures with kind, role, label, unit, period and
// target and start as typed text (a number is taken as its text). The end
// label is left for the caller, who knows today.
CardRead readSmartCard(const rapidjson::Value& card);

}  // namespace lumaro
