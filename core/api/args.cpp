/*
 * Reads one command's arguments from a JSON object held by reference, so that object must outlive
 * the Args. Each reader looks its field up through present, which treats null as absent, checks
 * the type and range, and on a mismatch records a sentence through must and fail, where only the
 * first sentence is kept. Required readers then return an empty value (0, false, "", an empty list
 * or nullptr). Optional readers return nothing when the field is absent, and otherwise hand over
 * to the required reader. Nested records are read by a second Args from inside, whose problem the
 * caller passes up with failWith.
 */
#include "api/args.h"

#include <algorithm>
#include <cmath>

#include "api/core_state.h"
#include "plan/json_object.h"
#include "plan/migrate.h"
#include "plan/plan_check.h"
#include "plan/names.h"
#include "plan/plan_json.h"
#include "scoring/calendar.h"

namespace lumaro {

using rapidjson::Value;

namespace {

// Integer and double JSON numbers both pass and are read as double; non-finite values are turned
// away.
bool isFinite(const Value& value) { return value.IsNumber() && std::isfinite(value.GetDouble()); }

// An absent value counts as a score, so nulls in a list pass. Both bounds are inclusive: 0 and 100
// pass, while 100.5 and -1 fail.
bool isScore(const std::optional<double>& value) { return !value || (*value >= 0 && *value <= 100); }

// The match is exact and case-sensitive: "Up" gives nothing, which word turns into "must be one of
// up, down or level".
std::optional<Trend> trendFrom(std::string_view text) {
  if (text == "up") return Trend::up;
  if (text == "down") return Trend::down;
  if (text == "level") return Trend::level;
  return std::nullopt;
}

}  // namespace

// A null keeps its place as an empty optional, so gaps keep their week index. Any other item type
// rejects the whole list rather than being skipped: [1,null,2] gives {1, none, 2}, while [1,"x"]
// gives none.
std::optional<std::vector<std::optional<double>>> numbersAndNulls(const Value& list) {
  if (!list.IsArray()) return std::nullopt;
  std::vector<std::optional<double>> values;
  for (const Value& item : list.GetArray()) {
    if (item.IsNull()) values.emplace_back();
    else if (isFinite(item)) values.emplace_back(item.GetDouble());
    else return std::nullopt;
  }
  return values;
}

// Unlike present, a field sent as null comes back as a null Value here, not as nullptr.
const Value* Args::raw(const char* name) const { return field(args_, name); }

const Value* Args::present(const char* name) const {
  const Value* found = field(args_, name);
  return found && !found->IsNull() ? found : nullptr;
}

// Later sentences are dropped. If "a" fails as text and then "b" fails as a number, only the
// sentence for "a" remains.
void Args::fail(std::string sentence) {
  if (problem_.empty()) problem_ = std::move(sentence);
}

void Args::must(const char* name, std::string_view what) {
  fail("The argument " + std::string(name) + " must be " + std::string(what) + ".");
}

// On failure this returns "", which is indistinguishable from sent empty text, so callers check
// ok() before using it.
std::string Args::text(const char* name) {
  const Value* found = present(name);
  if (found && found->IsString()) return std::string(textOf(*found));
  must(name, "text");
  return {};
}

double Args::number(const char* name) {
  const Value* found = present(name);
  if (found && isFinite(*found)) return found->GetDouble();
  must(name, "a number");
  return 0;
}

// Comparing with floor turns away fractions: weeks 2.5 with bounds 1 to 520 gives "must be a whole
// number from 1 to 520". On failure it returns 0 even when 0 lies outside the bounds.
int Args::whole(const char* name, int lowest, int highest) {
  const Value* found = present(name);
  if (found && isFinite(*found)) {
    const double value = found->GetDouble();
    if (value == std::floor(value) && value >= lowest && value <= highest) return static_cast<int>(value);
  }
  must(name, "a whole number from " + std::to_string(lowest) + " to " + std::to_string(highest));
  return 0;
}

// The 1e9 bound keeps the value inside int's range before the cast; 3e9 fails even though it is
// whole.
int Args::whole(const char* name) {
  const Value* found = present(name);
  if (found && isFinite(*found)) {
    const double value = found->GetDouble();
    if (value == std::floor(value) && std::fabs(value) <= 1e9) return static_cast<int>(value);
  }
  must(name, "a whole number");
  return 0;
}

// Only JSON booleans pass; "yes", 1 and "true" all fail.
bool Args::flag(const char* name) {
  const Value* found = present(name);
  if (found && found->IsBool()) return found->GetBool();
  must(name, "true or false");
  return false;
}

// isDateKey alone decides the form; "12/15/2026" and "2026-2-3" both fail.
DateKey Args::date(const char* name) {
  const Value* found = present(name);
  if (found && found->IsString() && isDateKey(textOf(*found))) return DateKey(textOf(*found));
  must(name, "a date written as YYYY-MM-DD");
  return {};
}

// An array is not a record, so {"fields":[]} fails.
const Value* Args::record(const char* name) {
  const Value* found = present(name);
  if (found && found->IsObject()) return found;
  must(name, "a record");
  return nullptr;
}

const Value* Args::list(const char* name) {
  const Value* found = present(name);
  if (found && found->IsArray()) return found;
  must(name, "a list");
  return nullptr;
}

// The loop stops at the first item that is not text, and the size check then fails the whole list.
// For ["a",1] this collects 1 item against a size of 2. An empty list passes as an empty result.
std::vector<std::string> Args::texts(const char* name) {
  const Value* found = present(name);
  std::vector<std::string> out;
  if (found && found->IsArray()) {
    for (const Value& item : found->GetArray()) {
      if (!item.IsString()) break;
      out.emplace_back(textOf(item));
    }
    if (out.size() == found->Size()) return out;
  }
  must(name, "a list of text");
  return {};
}

std::vector<DateKey> Args::dates(const char* name) {
  const Value* found = present(name);
  std::vector<DateKey> out;
  if (found && found->IsArray()) {
    for (const Value& item : found->GetArray()) {
      if (!item.IsString() || !isDateKey(textOf(item))) break;
      out.emplace_back(textOf(item));
    }
    if (out.size() == found->Size()) return out;
  }
  must(name, "a list of dates written as YYYY-MM-DD");
  return {};
}

std::vector<double> Args::numbers(const char* name) {
  const Value* found = present(name);
  std::vector<double> out;
  if (found && found->IsArray()) {
    for (const Value& item : found->GetArray()) {
      if (!isFinite(item)) break;
      out.push_back(item.GetDouble());
    }
    if (out.size() == found->Size()) return out;
  }
  must(name, "a list of numbers");
  return {};
}

// Items are not checked here. The pointers point into the argument document and stay valid only
// while it lives.
std::vector<const Value*> Args::items(const char* name, std::string_view shape) {
  const Value* found = present(name);
  std::vector<const Value*> out;
  if (!found || !found->IsArray()) {
    must(name, "a list of " + std::string(shape));
    return out;
  }
  for (const Value& item : found->GetArray()) out.push_back(&item);
  return out;
}

ScorecardId Args::scorecard(const char* name) { return word(name, scorecardIdFrom, "healthy, people, money or better"); }

// Reads the nested fields through inside. Any inner problem is replaced by one sentence that names
// the view argument, not the field. Score and trend may be absent, and a missing provisional reads
// as false.
ScoreView Args::view(const char* name) {
  const Value* found = present(name);
  if (!found || !found->IsObject()) {
    must(name, "a score view (score, provisional, delta and trend)");
    return {};
  }
  Args fields = inside(found);
  ScoreView view;
  view.score = fields.score("score");
  view.provisional = fields.optionalFlag("provisional").value_or(false);
  const std::optional<double> delta = fields.optionalNumber("delta");
  view.trend = fields.trend("trend");
  // A delta is points between two scores; anything wider is not a view.
  if (!fields.ok() || (delta && std::fabs(*delta) > 100)) {
    must(name, "a score view (score, provisional, delta and trend)");
    return {};
  }
  // lround rounds halves away from zero: a delta of 2.5 becomes 3, and -2.5 becomes -3.
  if (delta) view.delta = static_cast<int>(std::lround(*delta));
  return view;
}

// Because this goes through raw, a null value counts as given; only a missing field fails.
const Value* Args::any(const char* name) {
  const Value* found = raw(name);
  if (!found) must(name, "given");
  return found;
}

// A value that fails checkPlan records the plan check's own sentence instead of a "must be" one.
// For example, a string gives "This is not a Lumaro plan.". The changed flag is true when
// migratePlan altered the plan.
std::optional<PlanArg> Args::plan(const char* name) {
  const Value* found = any(name);
  if (!found) return std::nullopt;
  if (auto problem = checkPlan(*found)) {
    fail(*problem);
    return std::nullopt;
  }
  PlanArg read{planFromJson(*found), false};
  read.changed = migratePlan(read.plan);
  return read;
}

// The present test comes first, so absent or null yields nothing with no problem. A present value
// of the wrong type records a problem through the required reader. If an earlier problem is
// already kept, even a valid value comes back as nothing, because ok() is false.
std::optional<std::string> Args::optionalText(const char* name) {
  if (!present(name)) return std::nullopt;
  std::string value = text(name);
  if (!ok()) return std::nullopt;
  return value;
}

std::optional<double> Args::optionalNumber(const char* name) {
  if (!present(name)) return std::nullopt;
  const double value = number(name);
  if (!ok()) return std::nullopt;
  return value;
}

std::optional<int> Args::optionalWhole(const char* name, int lowest, int highest) {
  if (!present(name)) return std::nullopt;
  const int value = whole(name, lowest, highest);
  if (!ok()) return std::nullopt;
  return value;
}

std::optional<bool> Args::optionalFlag(const char* name) {
  if (!present(name)) return std::nullopt;
  const bool value = flag(name);
  if (!ok()) return std::nullopt;
  return value;
}

std::optional<DateKey> Args::optionalDate(const char* name) {
  if (!present(name)) return std::nullopt;
  DateKey value = date(name);
  if (!ok()) return std::nullopt;
  return value;
}

// nullptr stands both for absent and for a wrong type; only ok() tells the two apart.
const Value* Args::optionalRecord(const char* name) {
  if (!present(name)) return nullptr;
  return record(name);
}

std::optional<std::vector<std::string>> Args::optionalTexts(const char* name) {
  if (!present(name)) return std::nullopt;
  std::vector<std::string> value = texts(name);
  if (!ok()) return std::nullopt;
  return value;
}

std::optional<ScorecardId> Args::optionalScorecard(const char* name) {
  return optionalWord(name, scorecardIdFrom, "healthy, people, money or better");
}

// Absent gives nothing and records no problem, even though the name carries no "optional". A value
// of 101 fails.
std::optional<double> Args::score(const char* name) {
  const Value* found = present(name);
  if (!found) return std::nullopt;
  if (!isFinite(*found) || !isScore(found->GetDouble())) {
    must(name, "a score from 0 to 100");
    return std::nullopt;
  }
  return found->GetDouble();
}

std::optional<Trend> Args::trend(const char* name) { return optionalWord(name, trendFrom, "up, down or level"); }

// Absent and [] both give an empty list, so callers cannot tell them apart.
std::vector<std::optional<double>> Args::values(const char* name) {
  const Value* found = present(name);
  if (!found) return {};
  auto values = numbersAndNulls(*found);
  if (!values) {
    must(name, "a list of numbers and nulls");
    return {};
  }
  return std::move(*values);
}

// isScore accepts empty optionals, so nulls pass while 150 fails the whole list.
std::vector<std::optional<double>> Args::scores(const char* name) {
  const Value* found = present(name);
  if (!found) return {};
  auto values = numbersAndNulls(*found);
  if (!values || !std::all_of(values->begin(), values->end(), isScore)) {
    must(name, "a list of scores from 0 to 100 and nulls");
    return {};
  }
  return std::move(*values);
}

// A sent today wins. Otherwise the core's day comes from fixedToday and fixedNow, falling back to
// nowMs. A malformed today records a problem yet still falls through to the core's day, so callers
// check ok().
DateKey Args::today(const CoreState& state, Time nowMs) {
  if (std::optional<DateKey> given = optionalDate("today")) return *given;
  return todayKey(state.fixedToday, state.fixedNow.value_or(nowMs));
}

// The static empty object outlives every Args built on it. With a null record, each required field
// inside reads as absent and fails.
Args Args::inside(const Value* record) const {
  static const Value kEmpty(rapidjson::kObjectType);
  return Args(record ? *record : kEmpty);
}

}  // namespace lumaro
