/*
 * Checks a JSON change from a proposal option and returns its first problem as the end of a
 * sentence, or nothing when it passes. changeProblem branches on the text in "type" and checks the
 * fields that type needs with the json_kinds tests. For "addGoal" it hands the "draft" field to
 * draftProblem, and for "batch" it calls itself on each inner change with the depth one higher.
 * Both functions stop at the first failing test, so the order of the tests decides which message a
 * value with several problems gets.
 */
#include "plan/change_check.h"

#include <string_view>

#include "plan/json_kinds.h"
#include "plan/measure_check.h"

namespace lumaro {
namespace {

// The deepest depth at which a batch still passes. Depth 0 is the option's own change, so batches
// at depths 0, 1 and 2 pass and a batch at depth 3 is refused.
constexpr int kDeepestGroup = 2;
// The largest accepted "weeks". The test fails only above it, so this value itself passes.
constexpr double kLongestDraftWeeks = 520;

// The repeat test is wrapped in a lambda because isWord takes the value and a lookup, while
// absentOr hands its test the value alone.
bool isAction(const rapidjson::Value& c) {
  return isText(field(c, "goalId")) && isText(field(c, "text")) &&
         isWord(field(c, "kind"), actionKindFrom) &&
         absentOr(field(c, "repeat"), [](auto* v) { return isWord(v, repeatFrom); });
}

bool isMeDo(const rapidjson::Value& c) {
  return isText(field(c, "item")) && isScorecardList(field(c, "scorecards")) &&
         absentOr(field(c, "goalId"), isText) && isNumber(field(c, "priority")) &&
         absentOr(field(c, "motivation"), isText);
}

}  // namespace

std::optional<std::string> draftProblem(const rapidjson::Value* draft) {
  if (!isRecord(draft)) return "is not a record";
  const rapidjson::Value& d = *draft;
  if (!isScorecard(field(d, "scorecardId"))) return "has an unknown scorecard";
  if (!absentOr(field(d, "alsoIn"), isScorecardList)) return "has a bad list of scorecards";
  for (const char* name : {"area", "name", "want", "why"}) {
    if (!isText(field(d, name))) return "is missing text";
  }
  const rapidjson::Value* weeks = field(d, "weeks");
  // Zero and negative lengths fail, as do lengths above kLongestDraftWeeks: 0.5 passes, while 0
  // and 521 fail. isNumber has already refused NaN and infinities.
  if (!isNumber(weeks) || !(weeks->GetDouble() > 0) || weeks->GetDouble() > kLongestDraftWeeks) {
    return "has a bad length";
  }
  if (!isWord(field(d, "rhythm"), rhythmFrom)) return "has an unknown check-in rhythm";
  const rapidjson::Value* measures = field(d, "measures");
  if (!isList(measures) || measures->Empty()) return "has no way to know";
  for (const auto& m : measures->GetArray()) {
    // measureProblem gives a C string or null. Its text finishes the sentence after "has a way to
    // know that".
    if (const char* problem = measureProblem(m)) {
      return std::string("has a way to know that ") + problem;
    }
  }
  for (const char* name : {"firstAction", "libraryId", "communityId"}) {
    if (!absentOr(field(d, name), isText)) return "has a bad first step";
  }
  return std::nullopt;
}

std::optional<std::string> changeProblem(const rapidjson::Value* change, int depth) {
  if (!isRecord(change)) return "is of an unknown type";
  const rapidjson::Value& c = *change;
  const rapidjson::Value* typeValue = field(c, "type");
  // A missing or non-text type becomes an empty view. It matches no branch below and ends as "is
  // of an unknown type".
  const std::string_view type = isText(typeValue) ? textOf(*typeValue) : std::string_view();

  if (type == "none") return std::nullopt;
  if (type == "addAction") {
    if (isAction(c)) return std::nullopt;
    return "is a Me Action that is not complete";
  }
  if (type == "moveDate") {
    if (isText(field(c, "goalId")) && isDate(field(c, "endDate"))) return std::nullopt;
    return "is a date change that is not complete";
  }
  if (type == "setTarget") {
    if (isText(field(c, "measureId")) && isNumber(field(c, "target"))) return std::nullopt;
    return "is a target change that is not complete";
  }
  if (type == "addGoal") {
    if (auto problem = draftProblem(field(c, "draft"))) return "is a goal that " + *problem;
    return std::nullopt;
  }
  if (type == "addMeDo") {
    if (isMeDo(c)) return std::nullopt;
    return "is a Me Do that is not complete";
  }
  if (type == "batch") {
    const rapidjson::Value* changes = field(c, "changes");
    // A batch that is too deep gets the same words as a batch whose "changes" is not a list.
    if (depth > kDeepestGroup || !isList(changes)) return "is a group that is not a list";
    for (const auto& inner : changes->GetArray()) {
      // The first inner problem is returned as it stands, with no mention of the group around it.
      if (auto problem = changeProblem(&inner, depth + 1)) return problem;
    }
    return std::nullopt;
  }
  if (type == "open") {
    if (isText(field(c, "route"))) return std::nullopt;
    return "opens no screen";
  }
  return "is of an unknown type";
}

}  // namespace lumaro
