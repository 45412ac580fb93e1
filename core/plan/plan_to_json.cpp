/*
 * Writes a Plan and its records as JSON through a JsonWriter. Each record type has a write
 * overload that emits its known fields in a fixed order and leaves out optional fields that are
 * unset. Each record ends with its unknown fields, copied raw from extra. writePlanField writes
 * one top-level field by name, and writePlan writes every name in kPlanFields followed by the
 * plan's own extras; planToJson sizes the buffer first. writeRecord exposes the same per-record
 * writers, so a lone record has exactly its form inside a whole plan.
 */
#include "plan/names.h"
#include "plan/plan_json.h"
#include "plan/record_json.h"

namespace lumaro {
namespace {

// A key followed by its string value; the put helpers all pair one key with one value this way.
void putText(JsonWriter& out, std::string_view k, std::string_view v) {
  out.key(k);
  out.string(v);
}
// Without this overload, a std::string argument would be ambiguous between the string_view
// overload and the optional<string> overload, since each needs a user-defined conversion.
void putText(JsonWriter& out, std::string_view k, const std::string& v) {
  putText(out, k, std::string_view(v));
}
void putNumber(JsonWriter& out, std::string_view k, double v) {
  out.key(k);
  out.number(v);
}
void putBool(JsonWriter& out, std::string_view k, bool v) {
  out.key(k);
  out.boolean(v);
}
// An unset optional writes neither key nor value, so the field is absent from the JSON rather than
// null; the same holds for optional numbers below.
void putText(JsonWriter& out, std::string_view k, const std::optional<std::string>& v) {
  if (v) putText(out, k, *v);
}
void putNumber(JsonWriter& out, std::string_view k, const std::optional<double>& v) {
  if (v) putNumber(out, k, *v);
}

// The key is always written, so an empty vector comes out as [] rather than being left out.
void putTexts(JsonWriter& out, std::string_view k, const std::vector<std::string>& v) {
  out.key(k);
  out.startArray();
  for (const auto& s : v) out.string(s);
  out.endArray();
}

// Scorecards are written as their names from nameOf, in vector order, duplicates included.
void putScorecards(JsonWriter& out, std::string_view k, const std::vector<ScorecardId>& v) {
  out.key(k);
  out.startArray();
  for (ScorecardId id : v) out.string(nameOf(id));
  out.endArray();
}

// An empty text is not JSON; written raw it would make the whole plan
// unreadable, so it is written as null.
std::string_view jsonOrNull(const std::string& json) {
  return json.empty() ? std::string_view("null") : std::string_view(json);
}

// Unknown fields follow the known ones in their stored order, each value inserted as raw JSON
// text, so they are not escaped or re-parsed here.
void putExtra(JsonWriter& out, const Extra& extra) {
  for (const auto& [k, json] : extra) {
    out.key(k);
    out.raw(jsonOrNull(json));
  }
}

// Writes the key, then an array holding one element per record through the given callback, so
// nested lists such as a list's lines reuse the same shape.
template <typename Record, typename Write>
void putList(JsonWriter& out, std::string_view k, const std::vector<Record>& list, Write write) {
  out.key(k);
  out.startArray();
  for (const Record& r : list) write(out, r);
  out.endArray();
}

// Field order is fixed by the order of these calls, and a reader comparing text depends on it;
// photo appears only when set.
void write(JsonWriter& out, const Profile& p) {
  out.startObject();
  putText(out, "name", p.name);
  putText(out, "mission", p.mission);
  putText(out, "vision", p.vision);
  putBool(out, "onboardingDone", p.onboardingDone);
  putScorecards(out, "scorecardsSetUp", p.scorecardsSetUp);
  putNumber(out, "createdAt", p.createdAt);
  putText(out, "photo", p.photo);
  putExtra(out, p.extra);
  out.endObject();
}

void write(JsonWriter& out, const Settings& s) {
  out.startObject();
  putBool(out, "businessTerms", s.businessTerms);
  putText(out, "theme", nameOf(s.theme));
  putBool(out, "macCardDismissed", s.macCardDismissed);
  putExtra(out, s.extra);
  out.endObject();
}

void write(JsonWriter& out, const SupportsLink& s) {
  out.startObject();
  putText(out, "weId", s.weId);
  putText(out, "goalId", s.goalId);
  putText(out, "weName", s.weName);
  putText(out, "goalName", s.goalName);
  putExtra(out, s.extra);
  out.endObject();
}

// helps and supports are optional as wholes: when unset the key is left out, but helps set to an
// empty vector still writes "helps":[].
void write(JsonWriter& out, const Goal& g) {
  out.startObject();
  putText(out, "id", g.id);
  putText(out, "scorecardId", nameOf(g.scorecardId));
  putScorecards(out, "alsoIn", g.alsoIn);
  putText(out, "area", g.area);
  putText(out, "name", g.name);
  putText(out, "want", g.want);
  putText(out, "why", g.why);
  putText(out, "startDate", g.startDate);
  putText(out, "endDate", g.endDate);
  putText(out, "rhythm", nameOf(g.rhythm));
  putNumber(out, "rank", g.rank);
  putText(out, "state", nameOf(g.state));
  putText(out, "libraryId", g.libraryId);
  putText(out, "communityId", g.communityId);
  if (g.helps) putTexts(out, "helps", *g.helps);
  if (g.supports) {
    out.key("supports");
    write(out, *g.supports);
  }
  putNumber(out, "createdAt", g.createdAt);
  putExtra(out, g.extra);
  out.endObject();
}

void write(JsonWriter& out, const Measure& m) {
  out.startObject();
  putText(out, "id", m.id);
  putText(out, "goalId", m.goalId);
  putText(out, "kind", nameOf(m.kind));
  putText(out, "role", nameOf(m.role));
  putText(out, "label", m.label);
  putText(out, "unit", m.unit);
  putText(out, "period", nameOf(m.period));
  putNumber(out, "target", m.target);
  putNumber(out, "start", m.start);
  putExtra(out, m.extra);
  out.endObject();
}

void write(JsonWriter& out, const CheckIn& c) {
  out.startObject();
  putText(out, "id", c.id);
  putText(out, "measureId", c.measureId);
  putText(out, "date", c.date);
  putNumber(out, "value", c.value);
  putText(out, "note", c.note);
  putNumber(out, "at", c.at);
  putExtra(out, c.extra);
  out.endObject();
}

void write(JsonWriter& out, const MeAction& a) {
  out.startObject();
  putText(out, "id", a.id);
  putText(out, "goalId", a.goalId);
  putText(out, "text", a.text);
  putText(out, "kind", nameOf(a.kind));
  // repeat is an optional enum, so its name is written only when a value is present.
  if (a.repeat) putText(out, "repeat", nameOf(*a.repeat));
  putText(out, "dueDate", a.dueDate);
  putText(out, "link", a.link);
  putText(out, "note", a.note);
  putTexts(out, "doneDates", a.doneDates);
  putBool(out, "done", a.done);
  putNumber(out, "order", a.order);
  putNumber(out, "createdAt", a.createdAt);
  putExtra(out, a.extra);
  out.endObject();
}

void write(JsonWriter& out, const MeDo& d) {
  out.startObject();
  putText(out, "id", d.id);
  putText(out, "item", d.item);
  putText(out, "description", d.description);
  putText(out, "start", d.start);
  putText(out, "due", d.due);
  putNumber(out, "priority", d.priority);
  putScorecards(out, "scorecards", d.scorecards);
  putText(out, "goalId", d.goalId);
  putText(out, "motivation", d.motivation);
  putText(out, "ifNot", d.ifNot);
  putBool(out, "done", d.done);
  putNumber(out, "doneAt", d.doneAt);
  putNumber(out, "createdAt", d.createdAt);
  putExtra(out, d.extra);
  out.endObject();
}

void write(JsonWriter& out, const JournalEntry& j) {
  out.startObject();
  putText(out, "id", j.id);
  putText(out, "date", j.date);
  putText(out, "text", j.text);
  putText(out, "goalId", j.goalId);
  putText(out, "link", j.link);
  putNumber(out, "mood", j.mood);
  putNumber(out, "createdAt", j.createdAt);
  putNumber(out, "editedAt", j.editedAt);
  putExtra(out, j.extra);
  out.endObject();
}

void write(JsonWriter& out, const ListLine& l) {
  out.startObject();
  putText(out, "id", l.id);
  putText(out, "text", l.text);
  putBool(out, "done", l.done);
  putExtra(out, l.extra);
  out.endObject();
}

void write(JsonWriter& out, const PlanList& l) {
  out.startObject();
  putText(out, "id", l.id);
  putText(out, "name", l.name);
  // Each line is a full record with its own extras, written by the ListLine overload.
  putList(out, "lines", l.lines, [](JsonWriter& o, const ListLine& line) { write(o, line); });
  putNumber(out, "createdAt", l.createdAt);
  putExtra(out, l.extra);
  out.endObject();
}

void write(JsonWriter& out, const Keepsake& k) {
  out.startObject();
  putText(out, "id", k.id);
  putText(out, "kind", nameOf(k.kind));
  putText(out, "text", k.text);
  putText(out, "link", k.link);
  putNumber(out, "createdAt", k.createdAt);
  putExtra(out, k.extra);
  out.endObject();
}

void write(JsonWriter& out, const ProposalOption& o) {
  out.startObject();
  putText(out, "id", o.id);
  putText(out, "label", o.label);
  out.key("change");
  // A choice without a change would fail the check and take the plan with
  // it when read back; it is written as the change that does nothing.
  out.raw(o.change.empty() ? std::string_view(R"({"type":"none"})") : std::string_view(o.change));
  putExtra(out, o.extra);
  out.endObject();
}

void write(JsonWriter& out, const ProposalSteps& s) {
  out.startObject();
  putNumber(out, "added", s.added);
  putNumber(out, "of", s.of);
  putExtra(out, s.extra);
  out.endObject();
}

void write(JsonWriter& out, const Proposal& p) {
  out.startObject();
  putText(out, "id", p.id);
  putText(out, "kind", nameOf(p.kind));
  putText(out, "title", p.title);
  putText(out, "reason", p.reason);
  putText(out, "key", p.key);
  putList(out, "options", p.options,
          [](JsonWriter& o, const ProposalOption& option) { write(o, option); });
  putText(out, "goalId", p.goalId);
  // The proposal's scorecard is optional and is written by name only when set, unlike a goal's
  // scorecardId, which is always written.
  if (p.scorecardId) putText(out, "scorecardId", nameOf(*p.scorecardId));
  putText(out, "state", nameOf(p.state));
  putNumber(out, "createdAt", p.createdAt);
  putNumber(out, "decidedAt", p.decidedAt);
  putText(out, "chosenOptionId", p.chosenOptionId);
  // partial is a nested object with its own extras, and its key is left out entirely when unset.
  if (p.partial) {
    out.key("partial");
    write(out, *p.partial);
  }
  putExtra(out, p.extra);
  out.endObject();
}

void write(JsonWriter& out, const PointsEntry& p) {
  out.startObject();
  putText(out, "id", p.id);
  putText(out, "reason", p.reason);
  putNumber(out, "amount", p.amount);
  putNumber(out, "at", p.at);
  putExtra(out, p.extra);
  out.endObject();
}

void write(JsonWriter& out, const ScorecardOverride& o) {
  out.startObject();
  putText(out, "name", o.name);
  putText(out, "question", o.question);
  putTexts(out, "areas", o.areas);
  putText(out, "hue", o.hue);
  putExtra(out, o.extra);
  out.endObject();
}

// Map entries keep their stored order. Each answer is written as a string or a number, depending
// on which of the variant's two alternatives it holds.
void putAnswers(JsonWriter& out, std::string_view k, const OrderedMap<Answer>& map) {
  out.key(k);
  out.startObject();
  for (const auto& [key, answer] : map) {
    out.key(key);
    if (const auto* text = std::get_if<std::string>(&answer)) out.string(*text);
    else out.number(std::get<double>(answer));
  }
  out.endObject();
}

// A map of numbers is written as an object whose keys are the map's keys, in stored order;
// putTextMap below does the same with strings.
void putNumbers(JsonWriter& out, std::string_view k, const OrderedMap<double>& map) {
  out.key(k);
  out.startObject();
  for (const auto& [key, value] : map) putNumber(out, key, value);
  out.endObject();
}

void putTextMap(JsonWriter& out, std::string_view k, const OrderedMap<std::string>& map) {
  out.key(k);
  out.startObject();
  for (const auto& [key, value] : map) putText(out, key, value);
  out.endObject();
}

// Any record vector is written as an array whose elements use the matching write overload for
// Record.
template <typename Record>
void putRecords(JsonWriter& out, std::string_view k, const std::vector<Record>& list) {
  putList(out, k, list, [](JsonWriter& o, const Record& r) { write(o, r); });
}

}  // namespace

// Defines a public writeRecord for each record type that forwards to the unnamed-namespace write,
// so a lone record is byte-for-byte the one inside a plan.
#define LUMARO_RECORD_WRITER(Type) \
  void writeRecord(JsonWriter& out, const Type& record) { write(out, record); }
LUMARO_RECORD_WRITER(Profile)
LUMARO_RECORD_WRITER(Settings)
LUMARO_RECORD_WRITER(Goal)
LUMARO_RECORD_WRITER(Measure)
LUMARO_RECORD_WRITER(CheckIn)
LUMARO_RECORD_WRITER(MeAction)
LUMARO_RECORD_WRITER(MeDo)
LUMARO_RECORD_WRITER(JournalEntry)
LUMARO_RECORD_WRITER(PlanList)
LUMARO_RECORD_WRITER(Keepsake)
LUMARO_RECORD_WRITER(Proposal)
LUMARO_RECORD_WRITER(PointsEntry)
LUMARO_RECORD_WRITER(ScorecardOverride)
#undef LUMARO_RECORD_WRITER

bool writePlanField(JsonWriter& out, const Plan& p, std::string_view name) {
  // Dispatches on the field name. Each known name writes its key and value and returns true at the
  // end.
  if (name == "schema") putNumber(out, "schema", p.schema);
  else if (name == "updatedAt") putNumber(out, "updatedAt", p.updatedAt);
  else if (name == "profile") {
    out.key("profile");
    write(out, p.profile);
  } else if (name == "settings") {
    out.key("settings");
    write(out, p.settings);
  } else if (name == "goals") putRecords(out, "goals", p.goals);
  else if (name == "measures") putRecords(out, "measures", p.measures);
  else if (name == "checkIns") putRecords(out, "checkIns", p.checkIns);
  else if (name == "actions") putRecords(out, "actions", p.actions);
  else if (name == "meDos") putRecords(out, "meDos", p.meDos);
  else if (name == "journal") putRecords(out, "journal", p.journal);
  else if (name == "lists") putRecords(out, "lists", p.lists);
  else if (name == "motivation") putRecords(out, "motivation", p.motivation);
  else if (name == "proposals") putRecords(out, "proposals", p.proposals);
  else if (name == "points") putRecords(out, "points", p.points);
  else if (name == "reflection") putAnswers(out, "reflection", p.reflection);
  else if (name == "goalLines") {
    // A plan with no goalLines writes nothing for this name and reports false; the scorecards
    // branch below does the same.
    if (!p.goalLines) return false;
    putTextMap(out, "goalLines", *p.goalLines);
  } else if (name == "assessment") putNumbers(out, "assessment", p.assessment);
  else if (name == "style") putNumbers(out, "style", p.style);
  else if (name == "personality") putNumbers(out, "personality", p.personality);
  else if (name == "reviewsDone") putTexts(out, "reviewsDone", p.reviewsDone);
  else if (name == "isSample") putBool(out, "isSample", p.isSample);
  else if (name == "scorecards") {
    if (!p.scorecards) return false;
    out.key("scorecards");
    out.startObject();
    // Scorecard overrides are keyed by scorecard name, in stored order.
    for (const auto& [id, setup] : *p.scorecards) {
      out.key(nameOf(id));
      write(out, setup);
    }
    out.endObject();
  } else {
    // A name outside the known set is looked up in the plan's extras, and the first match is
    // written raw. For example, "later" is written if the plan was read with an unknown "later"
    // field; otherwise nothing is written and the result is false.
    for (const auto& [k, json] : p.extra)
      if (k == name) {
        out.key(k);
        out.raw(jsonOrNull(json));
        return true;
      }
    return false;
  }
  return true;
}

// Known fields come first in kPlanFields order; fields that writePlanField reports as absent are
// simply skipped. The extras then follow, so unknown fields end up last.
void writePlan(const Plan& p, JsonWriter& out) {
  out.startObject();
  for (std::string_view name : kPlanFields) writePlanField(out, p, name);
  putExtra(out, p.extra);
  out.endObject();
}

std::string planToJson(const Plan& plan) {
  JsonWriter out;
  // Check-ins are most of a long plan, about a hundred bytes each: room once
  // rather than growing through the megabytes.
  out.reserve(4096 + 100 * plan.checkIns.size());
  writePlan(plan, out);
  return out.take();
}

}  // namespace lumaro
