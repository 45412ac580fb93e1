// Drafts, SMART reports and goal cards as JSON, for lumaro-plan and the
// boundary: the field names the page uses, numbers as numbers.
#pragma once

#include <rapidjson/document.h>

#include <optional>
#include <string>

#include "drafting/goal_card.h"
#include "drafting/measure_form.h"
#include "drafting/smart_report.h"
#include "plan/json_writer.h"
#include "store/goals.h"

namespace lumaro {

// scorecardId, alsoIn when it holds any, area, name, want, why, weeks, rhythm, measures (kind, role,
// label, unit, period, target and start when it has one), firstAction and
// libraryId when set.
void writeGoalDraft(JsonWriter& out, const GoalDraft& draft);

// {lines: [{letter, word, ok, text}], score, summary}
void writeSmartReport(JsonWriter& out, const SmartReport& report);

// A measure draft as the page holds it: key, kind, role, label, unit,
// period, target and start as text.
void writeMeasureDraft(JsonWriter& out, const MeasureDraft& draft);

// A measure (a goal draft's, a library goal's) as the page holds a
// specification: kind, role, label, unit, period, target (null when it is
// not a number) and start when it has one.
void writeMeasureSpec(JsonWriter& out, const Measure& measure);

// {label?, unit?, target?, start?}: only the fields with a problem.
void writeMeasureProblems(JsonWriter& out, const MeasureProblems& problems);

// {problems, problemCount, face (or null), zeroLimit, readsAs (or null)}
void writeMeasureForm(JsonWriter& out, const MeasureForm& form);

// scorecardId, alsoIn, area, name, want, why, weeks, rhythm, measures (as
// drafts), firstAction, and libraryId when set.
void writeGoalCard(JsonWriter& out, const GoalCard& card);

struct MeasureDraftRead {
  std::optional<MeasureDraft> draft;
  std::string error;  // a sentence when there is no draft
};

// A measure draft: key (text, may be missing), kind, role, label, unit,
// period (week when missing), and target and start as typed text (a number
// is taken as its text). `what` names it in the error ("The measure draft").
MeasureDraftRead readMeasureDraft(const rapidjson::Value& draft, std::string_view what);

struct GoalCardRead {
  std::optional<GoalCard> card;
  std::string error;
};

// A goal card as writeGoalCard writes it; alsoIn, why, firstAction and
// libraryId may be missing.
GoalCardRead readGoalCard(const rapidjson::Value& card);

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
