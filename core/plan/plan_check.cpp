/*
 * Validates a parsed JSON plan field by field and returns the first problem as one sentence, or
 * nothing when the plan passes. checkPlan runs its steps in a fixed order: header, profile,
 * settings, the record lists driven by the kLists table, weekly reviews, the answer maps and
 * finally the optional scorecard setups. The first failing step returns, so later steps never run.
 * Each list item goes through its own item check, which returns a short phrase such as "is not
 * complete". listsProblem puts the item's 1-based position and the list's message name in front of
 * that phrase. Choices inside proposals hand their changes to changeProblem, and measures go to
 * measureProblem; both return phrases that are folded into the same sentence.
 */
#include "plan/plan_check.h"

#include <string_view>

#include "plan/change_check.h"
#include "plan/js_text.h"
#include "plan/json_kinds.h"
#include "plan/measure_check.h"

namespace lumaro {
namespace {

using Value = rapidjson::Value;
using Problem = std::optional<std::string>;

// A data URL this long would not fit beside the rest of the plan in the
// page's storage.
constexpr std::size_t kLongestPhoto = 400000;

// The tests run in a fixed order and the first failure wins. A goal with both a bad libraryId and
// a bad startDate therefore reports "has a bad date". Both scorecard fields are required, so a
// removed alsoIn is reported as an unknown scorecard.
Problem goalProblem(const Value& g) {
  for (const char* name : {"id", "name", "want", "why", "area"}) {
    if (!isText(field(g, name))) return "is missing its name or text";
  }
  if (!isScorecard(field(g, "scorecardId")) || !isScorecardList(field(g, "alsoIn"))) {
    return "has an unknown scorecard";
  }
  if (!isDate(field(g, "startDate")) || !isDate(field(g, "endDate"))) return "has a bad date";
  if (!absentOr(field(g, "helps"), isTextList)) return "has a bad list of goals it helps";
  // supports is optional, but once present it must be a record with all four text fields. A record
  // that lacks only goalName still fails.
  const Value* supports = field(g, "supports");
  if (supports) {
    if (!isRecord(supports)) return "has a bad Kinfold link";
    for (const char* name : {"weId", "goalId", "weName", "goalName"}) {
      if (!isText(field(*supports, name))) return "has a bad Kinfold link";
    }
  }
  if (!isWord(field(g, "rhythm"), rhythmFrom) || !isNumber(field(g, "rank")) ||
      !isWord(field(g, "state"), goalStateFrom) || !isNumber(field(g, "createdAt"))) {
    return "is not complete";
  }
  if (!absentOr(field(g, "libraryId"), isText) || !absentOr(field(g, "communityId"), isText)) {
    return "has a bad library link";
  }
  return std::nullopt;
}

// Only the two ids are tested here. The rest of the measure is left to measureProblem, and its
// message is passed through unchanged.
Problem measureItemProblem(const Value& m) {
  if (!isText(field(m, "id")) || !isText(field(m, "goalId"))) return "is missing its id";
  if (const char* problem = measureProblem(m)) return problem;
  return std::nullopt;
}

// Turns one combined test into the shared "is not complete" phrase, so record checks built on it
// cannot say which field failed.
Problem incomplete(bool valid) {
  if (valid) return std::nullopt;
  return "is not complete";
}

Problem checkInProblem(const Value& c) {
  return incomplete(isText(field(c, "id")) && isText(field(c, "measureId")) &&
                    isDate(field(c, "date")) && isNumber(field(c, "value")) &&
                    isNumber(field(c, "at")) && absentOr(field(c, "note"), isText));
}

Problem actionProblem(const Value& a) {
  return incomplete(isText(field(a, "id")) && isText(field(a, "goalId")) &&
                    isText(field(a, "text")) && isWord(field(a, "kind"), actionKindFrom) &&
                    absentOr(field(a, "repeat"), [](auto* v) { return isWord(v, repeatFrom); }) &&
                    absentOr(field(a, "dueDate"), isDate) && absentOr(field(a, "link"), isText) &&
                    absentOr(field(a, "note"), isText) && isDateList(field(a, "doneDates")) &&
                    isBoolean(field(a, "done")) && isNumber(field(a, "order")) &&
                    isNumber(field(a, "createdAt")));
}

Problem meDoProblem(const Value& d) {
  return incomplete(isText(field(d, "id")) && isText(field(d, "item")) &&
                    absentOr(field(d, "description"), isText) &&
                    absentOr(field(d, "start"), isDate) && absentOr(field(d, "due"), isDate) &&
                    isNumber(field(d, "priority")) && isScorecardList(field(d, "scorecards")) &&
                    absentOr(field(d, "goalId"), isText) &&
                    absentOr(field(d, "motivation"), isText) &&
                    absentOr(field(d, "ifNot"), isText) && isBoolean(field(d, "done")) &&
                    absentOr(field(d, "doneAt"), isNumber) && isNumber(field(d, "createdAt")));
}

// Moods run from 1 to 5 inclusive, so 0 and 6 fail. The bounds compare doubles, so a value such as
// 2.5 also passes.
bool isMood(const Value* v) { return isNumber(v) && v->GetDouble() >= 1 && v->GetDouble() <= 5; }

Problem journalProblem(const Value& j) {
  return incomplete(isText(field(j, "id")) && isDate(field(j, "date")) &&
                    isText(field(j, "text")) && absentOr(field(j, "goalId"), isText) &&
                    absentOr(field(j, "link"), isText) && absentOr(field(j, "mood"), isMood) &&
                    isNumber(field(j, "createdAt")) && absentOr(field(j, "editedAt"), isNumber));
}

// A line must be a record with a text id, a text text field and a boolean done. A bare string in
// place of a line makes the whole list "not complete".
bool isListLine(const Value* line) {
  return isRecord(line) && isText(field(*line, "id")) && isText(field(*line, "text")) &&
         isBoolean(field(*line, "done"));
}

Problem listProblem(const Value& l) {
  return incomplete(isText(field(l, "id")) && isText(field(l, "name")) &&
                    isNumber(field(l, "createdAt")) && isListOf(field(l, "lines"), isListLine));
}

Problem keepsakeProblem(const Value& k) {
  return incomplete(isText(field(k, "id")) && isWord(field(k, "kind"), keepsakeKindFrom) &&
                    isText(field(k, "text")) && absentOr(field(k, "link"), isText) &&
                    isNumber(field(k, "createdAt")));
}

// added must be at least 1 and strictly below of. {"added":1,"of":3} passes, while 2 of 2 and 0 of
// 3 fail, and so does a non-record such as [1,3].
bool isSteps(const Value* v) {
  if (!isRecord(v)) return false;
  const Value* added = field(*v, "added");
  const Value* of = field(*v, "of");
  return isNumber(added) && isNumber(of) && 1 <= added->GetDouble() &&
         added->GetDouble() < of->GetDouble();
}

Problem proposalProblem(const Value& p) {
  for (const char* name : {"id", "title", "reason", "key"}) {
    if (!isText(field(p, name))) return "is missing its text";
  }
  // An unknown kind gets the same message as missing text, so a kind of "nudge" and a removed key
  // read alike.
  if (!isWord(field(p, "kind"), proposalKindFrom)) return "is missing its text";
  if (!isWord(field(p, "state"), proposalStateFrom) || !isNumber(field(p, "createdAt"))) {
    return "is not complete";
  }
  if (!absentOr(field(p, "goalId"), isText) || !absentOr(field(p, "chosenOptionId"), isText) ||
      !absentOr(field(p, "scorecardId"), isScorecard) ||
      !absentOr(field(p, "decidedAt"), isNumber)) {
    return "has a bad link";
  }
  if (!absentOr(field(p, "partial"), isSteps)) return "has a bad count of steps";
  const Value* options = field(p, "options");
  // An empty options list passes; only a missing or non-list value counts as having no choices.
  if (!isList(options)) return "has no choices";
  // Choices are tested in list order. Each must first be a record with a text id and label; only
  // then is its change tested. A bad change in choice 2 is therefore reported before a bad id in
  // choice 3.
  for (const auto& option : options->GetArray()) {
    if (!isRecord(&option) || !isText(field(option, "id")) || !isText(field(option, "label"))) {
      return "has a choice that is not complete";
    }
    // The phrase from changeProblem follows "has a choice that". A removed change, for example,
    // reads "...has a choice that is of an unknown type".
    if (auto problem = changeProblem(field(option, "change")))
      return "has a choice that " + *problem;
  }
  return std::nullopt;
}

Problem pointsProblem(const Value& p) {
  return incomplete(isText(field(p, "id")) && isText(field(p, "reason")) &&
                    isNumber(field(p, "amount")) && isNumber(field(p, "at")));
}

// One row of the list table: the plan key to read, the words messages use for it, and the test
// applied to each item of that list.
struct ListCheck {
  const char* field;
  const char* name;  // as the messages call it
  Problem (*itemProblem)(const Value&);
};

// Rows are checked in this order, so a check-in problem is reported before a points problem when
// both exist. The "motivation" key is called "keepsakes" in messages.
constexpr ListCheck kLists[] = {
    {"goals", "goals", goalProblem},
    {"measures", "ways to know", measureItemProblem},
    {"checkIns", "check-ins", checkInProblem},
    {"actions", "Me Actions", actionProblem},
    {"meDos", "Me Dos", meDoProblem},
    {"journal", "journal entries", journalProblem},
    {"lists", "lists", listProblem},
    {"motivation", "keepsakes", keepsakeProblem},
    {"proposals", "proposals", proposalProblem},
    {"points", "points", pointsProblem},
};

// Every key in the table must hold a list, though an empty list passes. Items are numbered from 1,
// so a failing second goal reads "Item 2 in goals ...".
Problem listsProblem(const Value& plan) {
  for (const ListCheck& check : kLists) {
    const Value* list = field(plan, check.field);
    const std::string_view name = check.name;
    if (!isList(list)) return "The list of " + std::string(name) + " is missing.";
    std::size_t n = 0;
    for (const auto& item : list->GetArray()) {
      ++n;
      // Called only on the error path, so items that pass never build a message.
      auto itemAt = [&] { return "Item " + std::to_string(n) + " in " + std::string(name); };
      if (!item.IsObject()) return itemAt() + " is not a record.";
      if (auto problem = check.itemProblem(item)) return itemAt() + " " + *problem + ".";
    }
  }
  return std::nullopt;
}

// A map of answers; a repeated key counts with its last value only.
template <typename Test>
Problem answersProblem(const Value* map, const std::string& name, Test isAnswer,
                       const char* notAnswer) {
  // The map must be a record. Only member values go through isAnswer; names are not tested, and
  // the message names no key.
  if (!isRecord(map)) return "The " + name + " are missing.";
  for (const JsonMember* m : jsMembers(*map)) {
    if (!isAnswer(&m->value)) return "One of the " + name + " " + notAnswer;
  }
  return std::nullopt;
}

bool isScorecardSetup(const Value* v) {
  return isRecord(v) && isText(field(*v, "name")) && isText(field(*v, "question")) &&
         isText(field(*v, "hue")) && isTextList(field(*v, "areas"));
}

// Setups are optional. When present, each key must parse as a known scorecard id, and each value
// must be a record with text name, question and hue plus a text list of areas. The key is tested
// before the value.
Problem scorecardsProblem(const Value* scorecards) {
  if (!scorecards) return std::nullopt;
  if (!isRecord(scorecards)) return "The scorecard setups are not a record.";
  for (const JsonMember* m : jsMembers(*scorecards)) {
    if (!scorecardIdFrom(textOf(m->name))) return "A scorecard setup names an unknown scorecard.";
    if (!isScorecardSetup(&m->value)) return "A scorecard setup is not complete.";
  }
  return std::nullopt;
}

// A photo must be text that starts with "data:image/" and is shorter than kLongestPhoto counted in
// UTF-16 units. A web address or a number fails.
bool isPhoto(const Value* v) {
  if (!isText(v)) return false;
  const std::string_view text = textOf(*v);
  return text.substr(0, 11) == "data:image/" && utf16Length(text) < kLongestPhoto;
}

}  // namespace

std::optional<std::string> checkPlan(const Value& plan) {
  // Anything that is not an object is refused before any field is read, including an array that
  // holds a plan.
  if (!plan.IsObject()) return "This is not a Lumaro plan.";
  const Value* schema = field(plan, "schema");
  // The schema is compared as a double, so 1 and 1.0 pass. Text "1", 2 or a missing schema all
  // fail.
  if (!isNumber(schema) || schema->GetDouble() != 1) {
    return "This plan was made by a different version of Lumaro.";
  }
  if (!isNumber(field(plan, "updatedAt")) || !isBoolean(field(plan, "isSample"))) {
    return "The plan is missing its header.";
  }

  const Value* profile = field(plan, "profile");
  if (!isRecord(profile)) return "The profile is missing.";
  if (!isText(field(*profile, "name")) || !isText(field(*profile, "mission")) ||
      !isText(field(*profile, "vision"))) {
    return "The profile is missing its name, mission or vision.";
  }
  if (!isBoolean(field(*profile, "onboardingDone")) ||
      !isScorecardList(field(*profile, "scorecardsSetUp")) ||
      !isNumber(field(*profile, "createdAt"))) {
    return "The profile is not complete.";
  }
  // The photo is optional; when present, it must pass isPhoto.
  if (!absentOr(field(*profile, "photo"), isPhoto)) {
    return "The profile photo is not a picture held in the plan.";
  }

  const Value* settings = field(plan, "settings");
  if (!isRecord(settings) || !isBoolean(field(*settings, "businessTerms")) ||
      !isBoolean(field(*settings, "macCardDismissed")) ||
      !isWord(field(*settings, "theme"), themeFrom)) {
    return "The settings are not complete.";
  }

  // The lists are checked before reviews and answers, so a broken Me Do hides any problem in the
  // answer maps.
  if (auto problem = listsProblem(plan)) return problem;

  if (!isDateList(field(plan, "reviewsDone")))
    return "The list of weekly reviews is not a list of dates.";

  // Private answers may mix text and numbers; the three maps below accept numbers only.
  auto isTextOrNumber = [](const Value* v) { return isText(v) || isNumber(v); };
  if (auto problem = answersProblem(field(plan, "reflection"), "private answers", isTextOrNumber,
                                    "is not text or a number.")) {
    return problem;
  }
  // Goal lines may be absent. When present, they must be a record whose every value is text, so an
  // array or a numeric value fails.
  if (!absentOr(field(plan, "goalLines"), [](const Value* v) {
        if (!isRecord(v)) return false;
        for (const JsonMember* m : jsMembers(*v)) {
          if (!isText(&m->value)) return false;
        }
        return true;
      })) {
    return "The goal lines are not text.";
  }
  // Each pair gives a plan key and the words its messages use. The keys are checked in this order,
  // so a bad assessment hides a bad personality map.
  const std::pair<const char*, const char*> numberMaps[] = {{"assessment", "statement answers"},
                                                            {"style", "style answers"},
                                                            {"personality", "personality answers"}};
  for (const auto& [key, name] : numberMaps) {
    if (auto problem = answersProblem(field(plan, key), name, isNumber, "is not a number."))
      return problem;
  }

  // Runs last, so a setup problem shows only when everything before it passes.
  return scorecardsProblem(field(plan, "scorecards"));
}

}  // namespace lumaro
