/*
 * Turns a checked rapidjson value into Plan records. planFromJson walks the top-level members in
 * the order jsMembers gives and hands each known name to a reader for that record. Each reader
 * walks its own members the same way. listOf and mapOf apply a reader to every array item or
 * object member. A member whose name a reader does not know goes to that record's extra as its
 * name and canonical JSON text, so the writer can put it back. Conversions never fail: a value of
 * the wrong kind becomes an empty or fallback value.
 */
#include "plan/canonical_json.h"
#include "plan/json_object.h"
#include "plan/names.h"
#include "plan/plan_json.h"

namespace lumaro {
namespace {

using Value = rapidjson::Value;

// The value passed the check, so these conversions meet the types they
// expect; they fall back to empty values rather than fail if it did not.
std::string text(const Value& v) { return v.IsString() ? std::string(textOf(v)) : std::string(); }
// Any JSON number, integer or not, comes back as a double, and a non-number gives 0.
double number(const Value& v) { return v.IsNumber() ? v.GetDouble() : 0; }
// Only a JSON true gives true. The string "true" or the number 1 gives false.
bool boolean(const Value& v) { return v.IsBool() && v.GetBool(); }

// Reads an enum from a string through a parser that returns an optional. A non-string, or a word
// the parser finds nothing for, gives `otherwise`. For example, word(x, themeFrom, Theme::system)
// gives Theme::system when x is 3.
template <typename E, typename From>
E word(const Value& v, From from, E otherwise) {
  return v.IsString() ? from(textOf(v)).value_or(otherwise) : otherwise;
}

// Non-string items become empty strings instead of being dropped, so the list keeps its length and
// positions.
std::vector<std::string> texts(const Value& v) {
  std::vector<std::string> out;
  if (!v.IsArray()) return out;
  out.reserve(v.Size());
  for (const auto& item : v.GetArray()) out.push_back(text(item));
  return out;
}

// An unknown scorecard name becomes ScorecardId::healthy instead of being skipped, so positions
// are kept.
std::vector<ScorecardId> scorecards(const Value& v) {
  std::vector<ScorecardId> out;
  if (!v.IsArray()) return out;
  for (const auto& item : v.GetArray())
    out.push_back(word(item, scorecardIdFrom, ScorecardId::healthy));
  return out;
}

// Keeps an unknown member as its name and its value's canonical JSON text, appended in the order
// met. The writer later puts these after the known fields.
void keep(Extra& extra, const JsonMember& m) {
  extra.emplace_back(std::string(textOf(m.name)), canonicalJson(m.value));
}

// Applies `read` to each array item in order. A value that is not an array gives an empty list,
// which then replaces the field's default.
template <typename Record, typename Read>
std::vector<Record> listOf(const Value& v, Read read) {
  std::vector<Record> out;
  if (!v.IsArray()) return out;
  out.reserve(v.Size());
  for (const auto& item : v.GetArray()) out.push_back(read(item));
  return out;
}

// Each reader starts from a default record and fills only the members present, so an absent member
// keeps the default. The same chain of name tests repeats in every reader below, and a name not in
// the chain goes to extra.
Profile profileFrom(const Value& v) {
  Profile p;
  for (const JsonMember* m : jsMembers(v)) {
    const std::string_view k = textOf(m->name);
    const Value& x = m->value;
    if (k == "name") p.name = text(x);
    else if (k == "mission") p.mission = text(x);
    else if (k == "vision") p.vision = text(x);
    else if (k == "onboardingDone") p.onboardingDone = boolean(x);
    else if (k == "scorecardsSetUp") p.scorecardsSetUp = scorecards(x);
    else if (k == "createdAt") p.createdAt = number(x);
    else if (k == "photo") p.photo = text(x);
    else keep(p.extra, *m);
  }
  return p;
}

Settings settingsFrom(const Value& v) {
  Settings s;
  for (const JsonMember* m : jsMembers(v)) {
    const std::string_view k = textOf(m->name);
    const Value& x = m->value;
    if (k == "businessTerms") s.businessTerms = boolean(x);
    else if (k == "theme") s.theme = word(x, themeFrom, Theme::system);
    else if (k == "macCardDismissed") s.macCardDismissed = boolean(x);
    else keep(s.extra, *m);
  }
  return s;
}

// Read only when a goal has a supports member, and reading it at all makes the goal's supports
// present.
SupportsLink supportsFrom(const Value& v) {
  SupportsLink s;
  for (const JsonMember* m : jsMembers(v)) {
    const std::string_view k = textOf(m->name);
    const Value& x = m->value;
    if (k == "weId") s.weId = text(x);
    else if (k == "goalId") s.goalId = text(x);
    else if (k == "weName") s.weName = text(x);
    else if (k == "goalName") s.goalName = text(x);
    else keep(s.extra, *m);
  }
  return s;
}

Goal goalFrom(const Value& v) {
  Goal g;
  for (const JsonMember* m : jsMembers(v)) {
    const std::string_view k = textOf(m->name);
    const Value& x = m->value;
    if (k == "id") g.id = text(x);
    else if (k == "scorecardId") g.scorecardId = word(x, scorecardIdFrom, ScorecardId::healthy);
    else if (k == "alsoIn") g.alsoIn = scorecards(x);
    else if (k == "area") g.area = text(x);
    else if (k == "name") g.name = text(x);
    else if (k == "want") g.want = text(x);
    else if (k == "why") g.why = text(x);
    else if (k == "startDate") g.startDate = text(x);
    else if (k == "endDate") g.endDate = text(x);
    else if (k == "rhythm") g.rhythm = word(x, rhythmFrom, Rhythm::weekly);
    else if (k == "rank") g.rank = number(x);
    else if (k == "state") g.state = word(x, goalStateFrom, GoalState::active);
    else if (k == "libraryId") g.libraryId = text(x);
    else if (k == "communityId") g.communityId = text(x);
    else if (k == "helps") g.helps = texts(x);
    else if (k == "supports") g.supports = supportsFrom(x);
    else if (k == "createdAt") g.createdAt = number(x);
    else keep(g.extra, *m);
  }
  return g;
}

Measure measureFrom(const Value& v) {
  Measure r;
  for (const JsonMember* m : jsMembers(v)) {
    const std::string_view k = textOf(m->name);
    const Value& x = m->value;
    if (k == "id") r.id = text(x);
    else if (k == "goalId") r.goalId = text(x);
    else if (k == "kind") r.kind = word(x, measureKindFrom, MeasureKind::howOften);
    else if (k == "role") r.role = word(x, measureRoleFrom, MeasureRole::doing);
    else if (k == "label") r.label = text(x);
    else if (k == "unit") r.unit = text(x);
    else if (k == "period") r.period = word(x, periodFrom, Period::week);
    else if (k == "target") r.target = number(x);
    else if (k == "start") r.start = number(x);
    else keep(r.extra, *m);
  }
  return r;
}

CheckIn checkInFrom(const Value& v) {
  CheckIn c;
  for (const JsonMember* m : jsMembers(v)) {
    const std::string_view k = textOf(m->name);
    const Value& x = m->value;
    if (k == "id") c.id = text(x);
    else if (k == "measureId") c.measureId = text(x);
    else if (k == "date") c.date = text(x);
    else if (k == "value") c.value = number(x);
    else if (k == "note") c.note = text(x);
    else if (k == "at") c.at = number(x);
    else keep(c.extra, *m);
  }
  return c;
}

MeAction actionFrom(const Value& v) {
  MeAction a;
  for (const JsonMember* m : jsMembers(v)) {
    const std::string_view k = textOf(m->name);
    const Value& x = m->value;
    if (k == "id") a.id = text(x);
    else if (k == "goalId") a.goalId = text(x);
    else if (k == "text") a.text = text(x);
    else if (k == "kind") a.kind = word(x, actionKindFrom, ActionKind::habit);
    else if (k == "repeat") a.repeat = word(x, repeatFrom, Repeat::daily);
    else if (k == "dueDate") a.dueDate = text(x);
    else if (k == "link") a.link = text(x);
    else if (k == "note") a.note = text(x);
    else if (k == "doneDates") a.doneDates = texts(x);
    else if (k == "done") a.done = boolean(x);
    else if (k == "order") a.order = number(x);
    else if (k == "createdAt") a.createdAt = number(x);
    else keep(a.extra, *m);
  }
  return a;
}

MeDo meDoFrom(const Value& v) {
  MeDo d;
  for (const JsonMember* m : jsMembers(v)) {
    const std::string_view k = textOf(m->name);
    const Value& x = m->value;
    if (k == "id") d.id = text(x);
    else if (k == "item") d.item = text(x);
    else if (k == "description") d.description = text(x);
    else if (k == "start") d.start = text(x);
    else if (k == "due") d.due = text(x);
    else if (k == "priority") d.priority = number(x);
    else if (k == "scorecards") d.scorecards = scorecards(x);
    else if (k == "goalId") d.goalId = text(x);
    else if (k == "motivation") d.motivation = text(x);
    else if (k == "ifNot") d.ifNot = text(x);
    else if (k == "done") d.done = boolean(x);
    else if (k == "doneAt") d.doneAt = number(x);
    else if (k == "createdAt") d.createdAt = number(x);
    else keep(d.extra, *m);
  }
  return d;
}

JournalEntry journalFrom(const Value& v) {
  JournalEntry j;
  for (const JsonMember* m : jsMembers(v)) {
    const std::string_view k = textOf(m->name);
    const Value& x = m->value;
    if (k == "id") j.id = text(x);
    else if (k == "date") j.date = text(x);
    else if (k == "text") j.text = text(x);
    else if (k == "goalId") j.goalId = text(x);
    else if (k == "link") j.link = text(x);
    else if (k == "mood") j.mood = number(x);
    else if (k == "createdAt") j.createdAt = number(x);
    else if (k == "editedAt") j.editedAt = number(x);
    else keep(j.extra, *m);
  }
  return j;
}

ListLine lineFrom(const Value& v) {
  ListLine l;
  for (const JsonMember* m : jsMembers(v)) {
    const std::string_view k = textOf(m->name);
    const Value& x = m->value;
    if (k == "id") l.id = text(x);
    else if (k == "text") l.text = text(x);
    else if (k == "done") l.done = boolean(x);
    else keep(l.extra, *m);
  }
  return l;
}

PlanList planListFrom(const Value& v) {
  PlanList l;
  for (const JsonMember* m : jsMembers(v)) {
    const std::string_view k = textOf(m->name);
    const Value& x = m->value;
    if (k == "id") l.id = text(x);
    else if (k == "name") l.name = text(x);
    else if (k == "lines") l.lines = listOf<ListLine>(x, lineFrom);
    else if (k == "createdAt") l.createdAt = number(x);
    else keep(l.extra, *m);
  }
  return l;
}

Keepsake keepsakeFrom(const Value& v) {
  Keepsake s;
  for (const JsonMember* m : jsMembers(v)) {
    const std::string_view k = textOf(m->name);
    const Value& x = m->value;
    if (k == "id") s.id = text(x);
    else if (k == "kind") s.kind = word(x, keepsakeKindFrom, KeepsakeKind::note);
    else if (k == "text") s.text = text(x);
    else if (k == "link") s.link = text(x);
    else if (k == "createdAt") s.createdAt = number(x);
    else keep(s.extra, *m);
  }
  return s;
}

ProposalOption optionFrom(const Value& v) {
  ProposalOption o;
  for (const JsonMember* m : jsMembers(v)) {
    const std::string_view k = textOf(m->name);
    const Value& x = m->value;
    if (k == "id") o.id = text(x);
    else if (k == "label") o.label = text(x);
    else if (k == "change") o.change = canonicalJson(x);
    else keep(o.extra, *m);
  }
  return o;
}

ProposalSteps stepsFrom(const Value& v) {
  ProposalSteps s;
  for (const JsonMember* m : jsMembers(v)) {
    const std::string_view k = textOf(m->name);
    const Value& x = m->value;
    if (k == "added") s.added = number(x);
    else if (k == "of") s.of = number(x);
    else keep(s.extra, *m);
  }
  return s;
}

Proposal proposalFrom(const Value& v) {
  Proposal p;
  for (const JsonMember* m : jsMembers(v)) {
    const std::string_view k = textOf(m->name);
    const Value& x = m->value;
    if (k == "id") p.id = text(x);
    else if (k == "kind") p.kind = word(x, proposalKindFrom, ProposalKind::courseCorrection);
    else if (k == "title") p.title = text(x);
    else if (k == "reason") p.reason = text(x);
    else if (k == "key") p.key = text(x);
    else if (k == "options") p.options = listOf<ProposalOption>(x, optionFrom);
    else if (k == "goalId") p.goalId = text(x);
    else if (k == "scorecardId") p.scorecardId = word(x, scorecardIdFrom, ScorecardId::healthy);
    else if (k == "state") p.state = word(x, proposalStateFrom, ProposalState::waiting);
    else if (k == "createdAt") p.createdAt = number(x);
    else if (k == "decidedAt") p.decidedAt = number(x);
    else if (k == "chosenOptionId") p.chosenOptionId = text(x);
    else if (k == "partial") p.partial = stepsFrom(x);
    else keep(p.extra, *m);
  }
  return p;
}

PointsEntry pointsFrom(const Value& v) {
  PointsEntry p;
  for (const JsonMember* m : jsMembers(v)) {
    const std::string_view k = textOf(m->name);
    const Value& x = m->value;
    if (k == "id") p.id = text(x);
    else if (k == "reason") p.reason = text(x);
    else if (k == "amount") p.amount = number(x);
    else if (k == "at") p.at = number(x);
    else keep(p.extra, *m);
  }
  return p;
}

ScorecardOverride overrideFrom(const Value& v) {
  ScorecardOverride o;
  for (const JsonMember* m : jsMembers(v)) {
    const std::string_view k = textOf(m->name);
    const Value& x = m->value;
    if (k == "name") o.name = text(x);
    else if (k == "question") o.question = text(x);
    else if (k == "areas") o.areas = texts(x);
    else if (k == "hue") o.hue = text(x);
    else keep(o.extra, *m);
  }
  return o;
}

// Builds an ordered list of key and value pairs, not a sorted map, so keys keep the order
// jsMembers gives.
template <typename V, typename Read>
OrderedMap<V> mapOf(const Value& v, Read read) {
  OrderedMap<V> out;
  for (const JsonMember* m : jsMembers(v))
    out.emplace_back(std::string(textOf(m->name)), read(m->value));
  return out;
}

// A reflection answer keeps its JSON kind: a number becomes a double and anything else goes
// through text. For example, 7 reads as 7.0, "7" reads as the text "7", and true reads as an empty
// string.
Answer answer(const Value& v) {
  if (v.IsNumber()) return v.GetDouble();
  return text(v);
}

// Members named for no known scorecard are dropped here, not kept in any extra as unknown fields
// are elsewhere.
std::vector<std::pair<ScorecardId, ScorecardOverride>> overridesFrom(const Value& v) {
  std::vector<std::pair<ScorecardId, ScorecardOverride>> out;
  for (const JsonMember* m : jsMembers(v)) {
    if (auto id = scorecardIdFrom(textOf(m->name))) out.emplace_back(*id, overrideFrom(m->value));
  }
  return out;
}

}  // namespace

// The top-level reader. Each known member replaces the Plan default, and goalLines and scorecards
// become present only when their member appears.
Plan planFromJson(const Value& v) {
  Plan p;
  for (const JsonMember* m : jsMembers(v)) {
    const std::string_view k = textOf(m->name);
    const Value& x = m->value;
    // schema goes through number, so 1.0e0 reads as 1.
    if (k == "schema") p.schema = number(x);
    else if (k == "updatedAt") p.updatedAt = number(x);
    else if (k == "profile") p.profile = profileFrom(x);
    else if (k == "settings") p.settings = settingsFrom(x);
    else if (k == "goals") p.goals = listOf<Goal>(x, goalFrom);
    else if (k == "measures") p.measures = listOf<Measure>(x, measureFrom);
    else if (k == "checkIns") p.checkIns = listOf<CheckIn>(x, checkInFrom);
    else if (k == "actions") p.actions = listOf<MeAction>(x, actionFrom);
    else if (k == "meDos") p.meDos = listOf<MeDo>(x, meDoFrom);
    else if (k == "journal") p.journal = listOf<JournalEntry>(x, journalFrom);
    else if (k == "lists") p.lists = listOf<PlanList>(x, planListFrom);
    else if (k == "motivation") p.motivation = listOf<Keepsake>(x, keepsakeFrom);
    else if (k == "proposals") p.proposals = listOf<Proposal>(x, proposalFrom);
    else if (k == "points") p.points = listOf<PointsEntry>(x, pointsFrom);
    else if (k == "reflection") p.reflection = mapOf<Answer>(x, answer);
    else if (k == "goalLines") p.goalLines = mapOf<std::string>(x, text);
    else if (k == "assessment") p.assessment = mapOf<double>(x, number);
    else if (k == "style") p.style = mapOf<double>(x, number);
    else if (k == "personality") p.personality = mapOf<double>(x, number);
    else if (k == "reviewsDone") p.reviewsDone = texts(x);
    else if (k == "isSample") p.isSample = boolean(x);
    else if (k == "scorecards") p.scorecards = overridesFrom(x);
    else keep(p.extra, *m);
  }
  return p;
}

}  // namespace lumaro
