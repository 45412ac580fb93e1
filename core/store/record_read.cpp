/*
 * Reads JSON records through the full plan reader. A value is placed into the JSON of an otherwise
 * empty plan, checked with checkPlan and read with planFromJson, so incoming records meet the same
 * rules as stored ones. mergeFields writes the current record back to JSON, lays the given fields
 * over it and reads the result the same way. A list record goes in as a one-item array, so its
 * problems come back as "Item 1 in ..." and aboutOne rewords them. measureFromFields and
 * goalDraftFrom read drafts along the same path.
 */
#include "store/record_read.h"

#include "plan/change_check.h"
#include "plan/json_object.h"
#include "plan/names.h"
#include "plan/plan_facts.h"
#include "plan/plan_json.h"
#include "plan/record_json.h"

namespace lumaro {
namespace {

using rapidjson::Document;
using rapidjson::Value;

// "Item 1 in goals has a bad date." said of the one record being changed.
std::string aboutOne(const std::string& problem, std::string_view list, std::string_view singular) {
  // Without the prefix, the sentence is returned as it is. Example: "Item 1 in goals has a bad
  // date." becomes "The changed goal has a bad date."
  const std::string prefix = "Item 1 in " + std::string(list) + " ";
  if (problem.rfind(prefix, 0) != 0) return problem;
  return "The changed " + std::string(singular) + " " + problem.substr(prefix.size());
}

// The id is skipped, so it never changes. Each named member is removed before it is added, because
// AddMember does not replace an existing member; a null value therefore just deletes the field.
void overlay(Value& record, const Value& fields, Document::AllocatorType& alloc) {
  for (const JsonMember* member : jsMembers(fields)) {
    const std::string_view name = textOf(member->name);
    if (name == "id") continue;
    record.RemoveMember(Value(name.data(), static_cast<rapidjson::SizeType>(name.size()), alloc));
    if (member->value.IsNull()) continue;
    record.AddMember(Value(member->name, alloc), Value(member->value, alloc), alloc);
  }
}

template <typename Record>
Document recordDocument(const Record& record) {
  JsonWriter out;
  writeRecord(out, record);
  Document doc;
  doc.Parse<rapidjson::kParseFullPrecisionFlag>(out.text().c_str(), out.text().size());
  return doc;
}

// The record is assigned only after the read succeeds, so on a problem it is left as it was.
template <typename Record>
std::optional<std::string> mergeListRecord(Record& record, const Value& fields, std::vector<Record> Plan::*list,
                                           std::string_view listName, std::string_view problemName,
                                           std::string_view singular) {
  if (!fields.IsObject()) return "The fields to change must be a record.";
  Document doc = recordDocument(record);
  overlay(doc, fields, doc.GetAllocator());
  Value one(rapidjson::kArrayType);
  one.PushBack(Value(doc, doc.GetAllocator()), doc.GetAllocator());
  FieldRead read = readPlanField(listName, one);
  // The prefix searched for uses problemName, the wording the check's sentences use for the list;
  // for measures and actions this differs from the JSON field name.
  if (!read.plan) return aboutOne(read.problem, problemName, singular);
  record = std::move(((*read.plan).*list).front());
  return std::nullopt;
}

// Own records are not in a list, so the merged document is the field's whole value and no
// rewording is needed.
template <typename Record>
std::optional<std::string> mergeOwnRecord(Record& record, const Value& fields, Record Plan::*member,
                                          std::string_view field) {
  if (!fields.IsObject()) return "The fields to change must be a record.";
  Document doc = recordDocument(record);
  overlay(doc, fields, doc.GetAllocator());
  FieldRead read = readPlanField(field, doc);
  if (!read.plan) return read.problem;
  record = std::move((*read.plan).*member);
  return std::nullopt;
}

}  // namespace

// Replaces one field of an empty plan's JSON with a copy of value. If the field is absent from the
// base, the removal does nothing and the field is simply added.
FieldRead readPlanField(std::string_view field, const Value& value) {
  const std::string base = planToJson(emptyPlan(0));
  Document doc;
  doc.Parse<rapidjson::kParseFullPrecisionFlag>(base.c_str(), base.size());
  Value name(field.data(), static_cast<rapidjson::SizeType>(field.size()), doc.GetAllocator());
  doc.RemoveMember(name);
  doc.AddMember(name, Value(value, doc.GetAllocator()), doc.GetAllocator());
  if (auto problem = checkPlan(doc)) return {std::nullopt, *problem};
  return {planFromJson(doc), {}};
}

std::optional<std::string> mergeFields(Profile& r, const Value& f) {
  return mergeOwnRecord(r, f, &Plan::profile, "profile");
}
std::optional<std::string> mergeFields(Settings& r, const Value& f) {
  return mergeOwnRecord(r, f, &Plan::settings, "settings");
}
std::optional<std::string> mergeFields(Goal& r, const Value& f) {
  return mergeListRecord(r, f, &Plan::goals, "goals", "goals", "goal");
}
std::optional<std::string> mergeFields(Measure& r, const Value& f) {
  return mergeListRecord(r, f, &Plan::measures, "measures", "ways to know", "way to know");
}
std::optional<std::string> mergeFields(MeAction& r, const Value& f) {
  return mergeListRecord(r, f, &Plan::actions, "actions", "Me Actions", "Me Action");
}
std::optional<std::string> mergeFields(MeDo& r, const Value& f) {
  return mergeListRecord(r, f, &Plan::meDos, "meDos", "Me Dos", "Me Do");
}
std::optional<std::string> mergeFields(JournalEntry& r, const Value& f) {
  return mergeListRecord(r, f, &Plan::journal, "journal", "journal entries", "note");
}
std::optional<std::string> mergeFields(PlanList& r, const Value& f) {
  return mergeListRecord(r, f, &Plan::lists, "lists", "lists", "list");
}

// Any given id or goalId is discarded, and both are set to empty text, which leaves the caller to
// assign them.
MeasureRead measureFromFields(const Value& fields) {
  if (!fields.IsObject()) return {std::nullopt, "The way to know must be a record."};
  Document doc;
  doc.CopyFrom(fields, doc.GetAllocator());
  doc.RemoveMember("id");
  doc.RemoveMember("goalId");
  doc.AddMember("id", "", doc.GetAllocator());
  doc.AddMember("goalId", "", doc.GetAllocator());
  Value one(rapidjson::kArrayType);
  one.PushBack(doc, doc.GetAllocator());
  FieldRead read = readPlanField("measures", one);
  if (!read.plan) return {std::nullopt, aboutOne(read.problem, "ways to know", "way to know")};
  return {std::move(read.plan->measures.front()), {}};
}

// The unchecked dereferences below depend on draftProblem having found the required fields present
// with readable values.
DraftRead goalDraftFrom(const Value& value) {
  if (auto problem = draftProblem(&value)) return {std::nullopt, "The goal draft " + *problem + "."};
  GoalDraft draft;
  draft.scorecardId = *scorecardIdFrom(textOf(*field(value, "scorecardId")));
  if (const Value* alsoIn = field(value, "alsoIn"))
    for (const Value& id : alsoIn->GetArray()) draft.alsoIn.push_back(*scorecardIdFrom(textOf(id)));
  draft.area = std::string(textOf(*field(value, "area")));
  draft.name = std::string(textOf(*field(value, "name")));
  draft.want = std::string(textOf(*field(value, "want")));
  draft.why = std::string(textOf(*field(value, "why")));
  draft.weeks = field(value, "weeks")->GetDouble();
  draft.rhythm = *rhythmFrom(textOf(*field(value, "rhythm")));
  // Each measure is read through measureFromFields; the first one that fails ends the read with
  // its sentence.
  for (const Value& fields : field(value, "measures")->GetArray()) {
    MeasureRead measure = measureFromFields(fields);
    if (!measure.measure) return {std::nullopt, measure.problem};
    draft.measures.push_back(std::move(*measure.measure));
  }
  // Optional text fields that are absent become nullopt.
  auto optionalText = [&](const char* name) -> std::optional<std::string> {
    const Value* found = field(value, name);
    if (!found) return std::nullopt;
    return std::string(textOf(*found));
  };
  draft.firstAction = optionalText("firstAction");
  draft.libraryId = optionalText("libraryId");
  draft.communityId = optionalText("communityId");
  return {std::move(draft), {}};
}

}  // namespace lumaro
