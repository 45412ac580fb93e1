/*
 * Turns drafting results into JSON and reads goal cards and measure drafts back from parsed
 * rapidjson values. Each writer streams one object through a JsonWriter and writes enums by
 * nameOf. Each reader checks members one at a time and returns either the filled value or no value
 * with a sentence about the first member that failed, so each error names only one problem. Text
 * members that are absent or null leave their field at its default.
 */
#include "drafting/drafting_json.h"

#include "plan/json_number.h"
#include "plan/json_object.h"
#include "plan/names.h"

namespace lumaro {
namespace {

// target is always written; start is written only when set.
void writeMeasureOf(JsonWriter& out, const Measure& m) {
  out.startObject();
  member(out, "kind", nameOf(m.kind));
  member(out, "role", nameOf(m.role));
  member(out, "label", m.label);
  member(out, "unit", m.unit);
  member(out, "period", nameOf(m.period));
  out.key("target");
  out.number(m.target);
  if (m.start) {
    out.key("start");
    out.number(*m.start);
  }
  out.endObject();
}

// The text of an optional text member; false when it is there but not text.
bool readText(const rapidjson::Value& object, std::string_view name, std::string& into) {
  const rapidjson::Value* value = field(object, name);
  // Absent and null both count as success and leave into untouched, so the caller's default stays
  // in place.
  if (!value || value->IsNull()) return true;
  if (!value->IsString()) return false;
  into = std::string(textOf(*value));
  return true;
}

// A number typed into a field may come as text or as a number.
bool readTyped(const rapidjson::Value& object, std::string_view name, std::string& into) {
  const rapidjson::Value* value = field(object, name);
  if (value && value->IsNumber()) {
    // A JSON number is stored as the text numberText makes of it, so the draft holds typed values
    // as text whichever way they arrived.
    into = numberText(value->GetDouble());
    return true;
  }
  return readText(object, name, into);
}

// One-based for people: index 0 gives "Measure 1 of the card".
std::string measureName(std::size_t index) { return "Measure " + std::to_string(index + 1) + " of the card"; }


}  // namespace

void writeGoalDraft(JsonWriter& out, const GoalDraft& draft) {
  out.startObject();
  member(out, "scorecardId", nameOf(draft.scorecardId));
  // A draft leaves alsoIn out when it is empty, whereas writeGoalCard always writes it, even as an
  // empty list.
  if (!draft.alsoIn.empty()) {
    out.key("alsoIn");
    out.startArray();
    for (ScorecardId id : draft.alsoIn) out.string(nameOf(id));
    out.endArray();
  }
  member(out, "area", draft.area);
  member(out, "name", draft.name);
  member(out, "want", draft.want);
  member(out, "why", draft.why);
  out.key("weeks");
  out.number(draft.weeks);
  member(out, "rhythm", nameOf(draft.rhythm));
  out.key("measures");
  out.startArray();
  for (const Measure& m : draft.measures) writeMeasureOf(out, m);
  out.endArray();
  // firstAction and libraryId are left out when unset, and readGoalCard accepts them being absent.
  if (draft.firstAction) member(out, "firstAction", *draft.firstAction);
  if (draft.libraryId) member(out, "libraryId", *draft.libraryId);
  out.endObject();
}

void writeSmartReport(JsonWriter& out, const SmartReport& report) {
  out.startObject();
  out.key("lines");
  out.startArray();
  for (const SmartLine& line : report.lines) {
    out.startObject();
    member(out, "letter", line.letter);
    member(out, "word", line.word);
    out.key("ok");
    out.boolean(line.ok);
    member(out, "text", line.text);
    out.endObject();
  }
  out.endArray();
  out.key("score");
  out.number(report.score);
  member(out, "summary", report.summary);
  out.endObject();
}

void writeMeasureDraft(JsonWriter& out, const MeasureDraft& draft) {
  out.startObject();
  member(out, "key", draft.key);
  member(out, "kind", nameOf(draft.kind));
  member(out, "role", nameOf(draft.role));
  member(out, "label", draft.label);
  member(out, "unit", draft.unit);
  member(out, "period", nameOf(draft.period));
  // target and start are written with member, as the same text that readTyped stores.
  member(out, "target", draft.target);
  member(out, "start", draft.start);
  out.endObject();
}

void writeMeasureSpec(JsonWriter& out, const Measure& measure) { writeMeasureOf(out, measure); }

void writeMeasureProblems(JsonWriter& out, const MeasureProblems& problems) {
  out.startObject();
  // Each entry points at an optional problem. Only problems that are present become members, so a
  // form with none writes {}.
  for (auto [name, problem] : {std::pair{"label", &problems.label},
                               {"unit", &problems.unit},
                               {"target", &problems.target},
                               {"start", &problems.start}})
    if (*problem) member(out, name, **problem);
  out.endObject();
}

void writeMeasureForm(JsonWriter& out, const MeasureForm& form) {
  out.startObject();
  out.key("problems");
  writeMeasureProblems(out, form.problems);
  out.key("problemCount");
  out.number(form.problems.count());
  out.key("face");
  // face is always written, as null when there is none.
  if (form.face) out.number(*form.face);
  else out.null();
  out.key("zeroLimit");
  out.boolean(form.zeroLimit);
  optionalMember(out, "readsAs", form.readsAs);
  out.endObject();
}

void writeGoalCard(JsonWriter& out, const GoalCard& card) {
  out.startObject();
  member(out, "scorecardId", nameOf(card.scorecardId));
  out.key("alsoIn");
  out.startArray();
  for (ScorecardId id : card.alsoIn) out.string(nameOf(id));
  out.endArray();
  member(out, "area", card.area);
  member(out, "name", card.name);
  member(out, "want", card.want);
  member(out, "why", card.why);
  out.key("weeks");
  out.number(card.weeks);
  member(out, "rhythm", nameOf(card.rhythm));
  out.key("measures");
  out.startArray();
  for (const MeasureDraft& m : card.measures) writeMeasureDraft(out, m);
  out.endArray();
  member(out, "firstAction", card.firstAction);
  if (card.libraryId) member(out, "libraryId", *card.libraryId);
  out.endObject();
}

// kind and role must be strings naming known values. period may be absent or null.
MeasureDraftRead readMeasureDraft(const rapidjson::Value& m, std::string_view what) {
  const std::string name(what);
  if (!m.IsObject()) return {std::nullopt, name + " is not a JSON object."};
  MeasureDraft draft;
  const rapidjson::Value* kind = field(m, "kind");
  const rapidjson::Value* role = field(m, "role");
  const rapidjson::Value* period = field(m, "period");
  auto k = kind && kind->IsString() ? measureKindFrom(textOf(*kind)) : std::nullopt;
  auto r = role && role->IsString() ? measureRoleFrom(textOf(*role)) : std::nullopt;
  // A string is parsed and may fail; any other non-null value fails; absent or null means a week.
  auto p = period && period->IsString() ? periodFrom(textOf(*period))
           : period && !period->IsNull() ? std::nullopt
                                         : std::optional<Period>(Period::week);
  if (!k) return {std::nullopt, name + " has no kind it knows (howOften, howMuch, ...)."};
  if (!r) return {std::nullopt, name + " has a role that is not do or get."};
  if (!p) return {std::nullopt, name + " has a period that is not day or week."};
  draft.kind = *k;
  draft.role = *r;
  draft.period = *p;
  // key, label and unit stay empty when absent. target and start accept either numbers or text.
  if (!readText(m, "key", draft.key)) return {std::nullopt, name + " has a key that is not text."};
  if (!readText(m, "label", draft.label) || !readText(m, "unit", draft.unit) ||
      !readTyped(m, "target", draft.target) || !readTyped(m, "start", draft.start))
    return {std::nullopt, name + " has a label, unit, target or start that is not text."};
  return {std::move(draft), ""};
}

GoalCardRead readGoalCard(const rapidjson::Value& value) {
  if (!value.IsObject()) return {std::nullopt, "The goal card is not a JSON object."};
  GoalCard card;
  const rapidjson::Value* scorecard = field(value, "scorecardId");
  auto id = scorecard && scorecard->IsString() ? scorecardIdFrom(textOf(*scorecard)) : std::nullopt;
  if (!id) return {std::nullopt, "The goal card's scorecardId is not healthy, people, money or better."};
  card.scorecardId = *id;
  // An absent or null alsoIn leaves the list empty, but a single unknown entry rejects the whole
  // card.
  if (const rapidjson::Value* alsoIn = field(value, "alsoIn"); alsoIn && !alsoIn->IsNull()) {
    if (!alsoIn->IsArray()) return {std::nullopt, "The goal card's alsoIn is not a list of scorecards."};
    for (const rapidjson::Value& other : alsoIn->GetArray()) {
      auto otherId = other.IsString() ? scorecardIdFrom(textOf(other)) : std::nullopt;
      if (!otherId) return {std::nullopt, "The goal card's alsoIn is not a list of scorecards."};
      card.alsoIn.push_back(*otherId);
    }
  }
  for (auto [name, into] : {std::pair<std::string_view, std::string*>{"area", &card.area},
                            {"name", &card.name},
                            {"want", &card.want},
                            {"why", &card.why},
                            {"firstAction", &card.firstAction}})
    if (!readText(value, name, *into)) return {std::nullopt, "The goal card's " + std::string(name) + " is not text."};
  const rapidjson::Value* weeks = field(value, "weeks");
  // weeks must be a JSON number. Unlike target, a numeric string is rejected here.
  if (!weeks || !weeks->IsNumber()) return {std::nullopt, "The goal card's weeks is not a number."};
  card.weeks = weeks->GetDouble();
  const rapidjson::Value* rhythm = field(value, "rhythm");
  std::optional<Rhythm> readRhythm = rhythm && rhythm->IsString() ? rhythmFrom(textOf(*rhythm)) : std::nullopt;
  if (!readRhythm) return {std::nullopt, "The goal card's rhythm is not daily, twiceWeekly or weekly."};
  card.rhythm = *readRhythm;
  const rapidjson::Value* measures = field(value, "measures");
  // measures is required here, though readSmartCard treats it as optional. An empty list passes.
  if (!measures || !measures->IsArray()) return {std::nullopt, "The goal card's measures are not a list."};
  for (rapidjson::SizeType i = 0; i < measures->Size(); ++i) {
    MeasureDraftRead read = readMeasureDraft((*measures)[i], measureName(i));
    // The measure's error, which already names it as "Measure n of the card", is passed on as it
    // is.
    if (!read.draft) return {std::nullopt, read.error};
    card.measures.push_back(std::move(*read.draft));
  }
  std::string libraryId;
  if (!readText(value, "libraryId", libraryId)) return {std::nullopt, "The goal card's libraryId is not text."};
  // libraryId is set whenever the member is present and not null, so an empty string is still a
  // set id, distinct from an absent one.
  if (field(value, "libraryId") && !field(value, "libraryId")->IsNull()) card.libraryId = libraryId;
  return {std::move(card), ""};
}

// Reads the smaller SMART card: it has no scorecardId, alsoIn, firstAction or libraryId, and its
// measures list may be absent.
CardRead readSmartCard(const rapidjson::Value& value) {
  if (!value.IsObject()) return {std::nullopt, "The card is not a JSON object."};
  SmartCard card;
  for (auto [name, into] : {std::pair<std::string_view, std::string*>{"name", &card.name},
                            {"want", &card.want},
                            {"why", &card.why},
                            {"area", &card.area}})
    if (!readText(value, name, *into)) return {std::nullopt, "The card's " + std::string(name) + " is not text."};
  const rapidjson::Value* weeks = field(value, "weeks");
  if (!weeks || !weeks->IsNumber()) return {std::nullopt, "The card's weeks is not a number."};
  card.weeks = weeks->GetDouble();
  const rapidjson::Value* rhythm = field(value, "rhythm");
  std::optional<Rhythm> readRhythm = rhythm && rhythm->IsString() ? rhythmFrom(textOf(*rhythm)) : std::nullopt;
  if (!readRhythm) return {std::nullopt, "The card's rhythm is not daily, twiceWeekly or weekly."};
  card.rhythm = *readRhythm;
  const rapidjson::Value* measures = field(value, "measures");
  // An absent measures member is fine, but a present one that is not an array rejects the card.
  if (measures && !measures->IsArray()) return {std::nullopt, "The card's measures are not a list."};
  if (measures)
    for (rapidjson::SizeType i = 0; i < measures->Size(); ++i) {
      const rapidjson::Value& m = (*measures)[i];
      MeasureDraftRead read = readMeasureDraft(m, measureName(i));
      if (!read.draft) return {std::nullopt, read.error};
      MeasureDraft draft = std::move(*read.draft);
      // A measure without a key gets "mf" plus its zero-based index. For example, the third
      // becomes "mf2", while its error name would say "Measure 3".
      if (draft.key.empty()) draft.key = "mf" + std::to_string(i);
      card.measures.push_back(std::move(draft));
    }
  return {std::move(card), ""};
}

}  // namespace lumaro
