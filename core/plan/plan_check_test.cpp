/*
 * Tests checkPlan against a valid example plan from the fixture and against many edits of that
 * plan. Most cases are CheckCase rows: JSON Pointer edits are applied in order to a freshly parsed
 * example, then the exact sentence checkPlan should return is compared, or nothing when the plan
 * should pass. Rows are grouped into suites by area. Several rows carry two or three edits to fix
 * which problem wins when more than one exists. Standalone tests cover non-object input, how deep
 * change groups may nest, the photo length limit and repeated keys.
 */
#include "plan/plan_check.h"

#include <gtest/gtest.h>
#include <rapidjson/pointer.h>

#include <optional>
#include <string>
#include <vector>

#include "plan/canonical_json.h"
#include "plan/plan_fixture.h"

namespace lumaro {
namespace {

// EXPECT_FALSE does not stop the test, so checkPlan is still called after a parse error and both
// failures are reported.
std::optional<std::string> checkText(const std::string& text) {
  rapidjson::Document doc;
  parseJson(doc, text);
  EXPECT_FALSE(doc.HasParseError()) << text;
  return checkPlan(doc);
}

// The untouched example must pass, or every edit case below would test against a broken base.
TEST(CheckPlan, TheExamplePlanPasses) { EXPECT_EQ(checkText(fixturePlanText()), std::nullopt); }

// Every non-object gets the same sentence. An empty object fails first on its schema. A schema of
// 1.0 passes the version test, and that case then falls through to the header and profile.
TEST(CheckPlan, RefusesWhatIsNotAPlanRecord) {
  const std::pair<const char*, const char*> cases[] = {
      {"[]", "This is not a Lumaro plan."},
      {"[{\"schema\":1}]", "This is not a Lumaro plan."},
      {"3", "This is not a Lumaro plan."},
      {"null", "This is not a Lumaro plan."},
      {"\"plan\"", "This is not a Lumaro plan."},
      {"{}", "This plan was made by a different version of Lumaro."},
      {"{\"schema\":1}", "The plan is missing its header."},
      {"{\"schema\":1.0,\"updatedAt\":0,\"isSample\":false}", "The profile is missing."},
  };
  for (const auto& [text, message] : cases) EXPECT_EQ(checkText(text), message) << text;
}

// One edit of the example plan: the JSON pointer of a field and its new
// value as JSON text, or no value to remove the field.
struct Edit {
  // A JSON Pointer such as "/goals/1/why". Its indices count from 0, while messages count from 1,
  // so "/goals/1" is reported as "Item 2".
  const char* at;
  std::optional<std::string> json;
};

struct CheckCase {
  std::vector<Edit> edits;
  std::optional<std::string> message;  // nothing when the plan still passes
};

// googletest calls this to show a failing parameter. Each edit prints as pointer=json, with
// "(removed)" for an erasure.
void PrintTo(const CheckCase& c, std::ostream* out) {
  for (const auto& e : c.edits) *out << e.at << "=" << e.json.value_or("(removed)") << " ";
}

class CheckPlanEdits : public testing::TestWithParam<CheckCase> {};

// Each case starts from a new parse of the example, so edits never carry over between cases.
TEST_P(CheckPlanEdits, GivesTheFirstProblem) {
  rapidjson::Document doc;
  parseJson(doc, fixturePlanText());
  for (const Edit& e : GetParam().edits) {
    const rapidjson::Pointer at(e.at);
    // A malformed pointer text is fatal for the case, because Erase and Set would act on nothing.
    ASSERT_TRUE(at.IsValid()) << e.at;
    if (!e.json) {
      // Erase returns false when the path does not exist. The case then stops instead of silently
      // testing the unedited plan.
      ASSERT_TRUE(at.Erase(doc)) << e.at;
      continue;
    }
    // The value is parsed with the plan's allocator, so its nodes come from the same allocator as
    // the plan they are set into.
    rapidjson::Document value(&doc.GetAllocator());
    value.Parse(e.json->c_str());
    ASSERT_FALSE(value.HasParseError()) << *e.json;
    // Set replaces the value at the pointer and creates the path when it is missing. This is how
    // "/unknownField" is added to the plan.
    at.Set(doc, value);
  }
  EXPECT_EQ(checkPlan(doc), GetParam().message);
}

// A goal draft whose only measure lacks a target. Wrapped in a proposal, it yields the nested
// message "...has a way to know that has no target."
const std::string kNoTarget =
    R"({"type":"addGoal","draft":{"scorecardId":"better","area":"Learning","name":"Read more",)"
    R"("want":"Read 12 books","why":"Curiosity","weeks":52,"rhythm":"weekly",)"
    R"("measures":[{"kind":"howMuch","role":"do","label":"pages","unit":"pages","period":"week"}]}})";

// A complete draft that must pass. Weeks of 520 is accepted here, while the cases below show that
// 0 and 521 are not.
const std::string kDraftGoal =
    R"({"type":"addGoal","draft":{"scorecardId":"better","alsoIn":["people"],"area":"Learning",)"
    R"("name":"Read more","want":"Read 12 books","why":"Curiosity","weeks":520,"rhythm":"weekly",)"
    R"("measures":[{"kind":"howMuch","role":"do","label":"pages","unit":"pages","period":"week","target":70}],)"
    R"("firstAction":"Pick the first book"}})";

// Wraps a change in an otherwise complete proposal with one choice, so that only the change itself
// can fail.
std::string proposalOffering(const std::string& change) {
  return R"({"id":"pq","kind":"newGoal","title":"A new goal","reason":"Balance","key":"new:better",)"
         R"("options":[{"id":"oq","label":"Add it","change":)" +
         change + R"(}],"state":"waiting","createdAt":1})";
}

// The base draft is complete and has no alsoIn or firstAction, so both may be absent. The extra
// member is appended last. When the field already exists, as weeks does, the key appears twice,
// and the cases expect the appended value to be the one checked: weeks 0 gives "has a bad length".
std::string draftWith(const std::string& field, const std::string& json) {
  return R"({"type":"addGoal","draft":{"scorecardId":"better","area":"Learning","name":"Read more",)"
         R"("want":"Read 12 books","why":"Curiosity","weeks":52,"rhythm":"weekly",)"
         R"("measures":[{"kind":"howMuch","role":"do","label":"pages","unit":"pages","period":"week","target":70}],)" +
         ("\"" + field + "\":" + json) + "}}";
}

// The shared opening of every goal-draft message in the Changes suite. Each row adds only the
// draft's own phrase.
const std::string kGoalOffer = "Item 1 in proposals has a choice that is a goal that ";

// The schema must be the number 1, so the text "1" fails like 2. isSample must be a real boolean,
// so 0 fails. An unknown top-level field is ignored.
INSTANTIATE_TEST_SUITE_P(
    Header, CheckPlanEdits,
    testing::Values(
        CheckCase{{{"/schema", "2"}}, "This plan was made by a different version of Lumaro."},
        CheckCase{{{"/schema", "\"1\""}}, "This plan was made by a different version of Lumaro."},
        CheckCase{{{"/schema", std::nullopt}},
                  "This plan was made by a different version of Lumaro."},
        CheckCase{{{"/updatedAt", "\"today\""}}, "The plan is missing its header."},
        CheckCase{{{"/isSample", std::nullopt}}, "The plan is missing its header."},
        CheckCase{{{"/isSample", "0"}}, "The plan is missing its header."},
        CheckCase{{{"/unknownField", R"({"kept":[1,2]})"}}, std::nullopt}));

// A photo passes only as an image data URL. Scorecard ids outside the known set, such as "work",
// fail scorecardsSetUp. Every settings field is required, and theme accepts only known words.
INSTANTIATE_TEST_SUITE_P(
    ProfileAndSettings, CheckPlanEdits,
    testing::Values(
        CheckCase{{{"/profile", "[]"}}, "The profile is missing."},
        CheckCase{{{"/profile", std::nullopt}}, "The profile is missing."},
        CheckCase{{{"/profile/vision", std::nullopt}},
                  "The profile is missing its name, mission or vision."},
        CheckCase{{{"/profile/name", "null"}},
                  "The profile is missing its name, mission or vision."},
        CheckCase{{{"/profile/onboardingDone", "\"yes\""}}, "The profile is not complete."},
        CheckCase{{{"/profile/scorecardsSetUp", R"(["healthy","work"])"}},
                  "The profile is not complete."},
        CheckCase{{{"/profile/createdAt", "null"}}, "The profile is not complete."},
        CheckCase{{{"/profile/photo", R"("https://example.org/me.jpg")"}},
                  "The profile photo is not a picture held in the plan."},
        CheckCase{{{"/profile/photo", "7"}},
                  "The profile photo is not a picture held in the plan."},
        CheckCase{{{"/profile/photo", R"("data:image/jpeg;base64,/9j/4AAQ")"}}, std::nullopt},
        CheckCase{{{"/settings", "null"}}, "The settings are not complete."},
        CheckCase{{{"/settings/theme", "\"blue\""}}, "The settings are not complete."},
        CheckCase{{{"/settings/macCardDismissed", std::nullopt}}, "The settings are not complete."},
        CheckCase{{{"/settings/businessTerms", "1"}}, "The settings are not complete."}));

// Dates must be real, zero-padded calendar days, so "2026-4-27", month 13 and 30 February all
// fail. The two-edit rows show that within a goal the earlier test wins, and that item 1 is
// reported before item 2 whatever the order of the edits.
INSTANTIATE_TEST_SUITE_P(
    Goals, CheckPlanEdits,
    testing::Values(
        CheckCase{{{"/goals", "{}"}}, "The list of goals is missing."},
        CheckCase{{{"/goals/1", "5"}}, "Item 2 in goals is not a record."},
        CheckCase{{{"/goals/1/alsoIn", std::nullopt}}, "Item 2 in goals has an unknown scorecard."},
        CheckCase{{{"/goals/0/scorecardId", "\"work\""}},
                  "Item 1 in goals has an unknown scorecard."},
        CheckCase{{{"/goals/0/why", std::nullopt}}, "Item 1 in goals is missing its name or text."},
        CheckCase{{{"/goals/0/endDate", "\"2026-4-27\""}}, "Item 1 in goals has a bad date."},
        CheckCase{{{"/goals/0/endDate", "\"2026-13-40\""}}, "Item 1 in goals has a bad date."},
        CheckCase{{{"/goals/0/startDate", "\"2026-02-30\""}}, "Item 1 in goals has a bad date."},
        CheckCase{{{"/goals/0/helps", "[1]"}}, "Item 1 in goals has a bad list of goals it helps."},
        CheckCase{{{"/goals/0/supports", R"({"weId":"w1","goalId":"wg1","weName":"Family"})"}},
                  "Item 1 in goals has a bad Kinfold link."},
        CheckCase{{{"/goals/0/supports",
                    R"({"weId":"w1","goalId":"wg1","weName":"Family","goalName":"Hike"})"}},
                  std::nullopt},
        CheckCase{{{"/goals/0/rank", "\"1\""}}, "Item 1 in goals is not complete."},
        CheckCase{{{"/goals/0/rhythm", "\"monthly\""}}, "Item 1 in goals is not complete."},
        CheckCase{{{"/goals/0/state", "\"paused\""}}, "Item 1 in goals is not complete."},
        CheckCase{{{"/goals/0/libraryId", "5"}}, "Item 1 in goals has a bad library link."},
        CheckCase{{{"/goals/0/communityId", "null"}}, "Item 1 in goals has a bad library link."},
        // Within an item the tests run in order; across items the first item wins.
        CheckCase{{{"/goals/0/libraryId", "5"}, {"/goals/0/startDate", "\"soon\""}},
                  "Item 1 in goals has a bad date."},
        CheckCase{{{"/goals/1/why", "1"}, {"/goals/0/rank", "null"}},
                  "Item 1 in goals is not complete."}));

// Apart from the two id checks, each message here comes from measureProblem. Item 3's start given
// as text is refused.
INSTANTIATE_TEST_SUITE_P(
    Measures, CheckPlanEdits,
    testing::Values(CheckCase{{{"/measures", "null"}}, "The list of ways to know is missing."},
                    CheckCase{{{"/measures/2/goalId", std::nullopt}},
                              "Item 3 in ways to know is missing its id."},
                    CheckCase{{{"/measures/0/kind", "\"howFar\""}},
                              "Item 1 in ways to know has an unknown kind."},
                    CheckCase{{{"/measures/0/role", "\"doing\""}},
                              "Item 1 in ways to know has an unknown role."},
                    CheckCase{{{"/measures/0/unit", std::nullopt}},
                              "Item 1 in ways to know is missing its label or unit."},
                    CheckCase{{{"/measures/0/period", "\"month\""}},
                              "Item 1 in ways to know has an unknown period."},
                    CheckCase{{{"/measures/0/target", std::nullopt}},
                              "Item 1 in ways to know has no target."},
                    CheckCase{{{"/measures/2/start", "\"2450\""}},
                              "Item 3 in ways to know has a start that is not a number."}));

// Each record list uses its own message name. Optional fields such as note or editedAt may be
// absent but not null, and a check-in dated year 0000 is refused. The last row shows check-ins
// reported before points because they come earlier in the table.
INSTANTIATE_TEST_SUITE_P(
    RecordLists, CheckPlanEdits,
    testing::Values(
        CheckCase{{{"/checkIns/10/date", "\"Jan 25\""}}, "Item 11 in check-ins is not complete."},
        CheckCase{{{"/checkIns/10/date", "\"0000-01-01\""}}, "Item 11 in check-ins is not complete."},
        CheckCase{{{"/checkIns/0/note", "null"}}, "Item 1 in check-ins is not complete."},
        CheckCase{{{"/checkIns/3", "[]"}}, "Item 4 in check-ins is not a record."},
        CheckCase{{{"/actions/0/repeat", "\"monthly\""}}, "Item 1 in Me Actions is not complete."},
        CheckCase{{{"/actions/1/doneDates", R"(["yesterday"])"}},
                  "Item 2 in Me Actions is not complete."},
        CheckCase{{{"/actions", std::nullopt}}, "The list of Me Actions is missing."},
        CheckCase{{{"/meDos/1/scorecards", R"(["work"])"}}, "Item 2 in Me Dos is not complete."},
        CheckCase{{{"/meDos/0/doneAt", "\"today\""}}, "Item 1 in Me Dos is not complete."},
        CheckCase{{{"/journal/0/mood", "6"}}, "Item 1 in journal entries is not complete."},
        CheckCase{{{"/journal/0/mood", "0"}}, "Item 1 in journal entries is not complete."},
        CheckCase{{{"/journal/0/mood", "5"}}, std::nullopt},
        CheckCase{{{"/journal/1/editedAt", "null"}}, "Item 2 in journal entries is not complete."},
        CheckCase{{{"/lists/0/lines/1/done", "\"no\""}}, "Item 1 in lists is not complete."},
        CheckCase{{{"/lists/0/lines/0", "\"Gels\""}}, "Item 1 in lists is not complete."},
        CheckCase{{{"/motivation/1/kind", "\"video\""}}, "Item 2 in keepsakes is not complete."},
        CheckCase{{{"/points/2/amount", "\"10\""}}, "Item 3 in points is not complete."},
        CheckCase{{{"/points", "{}"}}, "The list of points is missing."},
        // A later list's problem waits for the earlier lists.
        CheckCase{{{"/points/0/at", "null"}, {"/checkIns/0/at", "null"}},
                  "Item 1 in check-ins is not complete."}));

// Kinds are limited to known words, so "evaluate" passes and "nudge" fails. partial needs 1 ≤
// added < of. An empty options list is valid. The two-edit row shows choices tested in order: the
// bad type in choice 2 is reported, not the numeric id in choice 3.
INSTANTIATE_TEST_SUITE_P(
    Proposals, CheckPlanEdits,
    testing::Values(
        CheckCase{{{"/proposals/0/kind", "\"evaluate\""}}, std::nullopt},
        CheckCase{{{"/proposals/0/kind", "\"nudge\""}}, "Item 1 in proposals is missing its text."},
        CheckCase{{{"/proposals/0/key", std::nullopt}}, "Item 1 in proposals is missing its text."},
        CheckCase{{{"/proposals/1/state", "\"maybe\""}}, "Item 2 in proposals is not complete."},
        CheckCase{{{"/proposals/1/scorecardId", "\"work\""}},
                  "Item 2 in proposals has a bad link."},
        CheckCase{{{"/proposals/1/decidedAt", "\"then\""}}, "Item 2 in proposals has a bad link."},
        CheckCase{{{"/proposals/1/partial", R"({"added":1,"of":3})"}}, std::nullopt},
        CheckCase{{{"/proposals/1/partial", R"({"added":2,"of":2})"}},
                  "Item 2 in proposals has a bad count of steps."},
        CheckCase{{{"/proposals/1/partial", R"({"added":0,"of":3})"}},
                  "Item 2 in proposals has a bad count of steps."},
        CheckCase{{{"/proposals/1/partial", R"([1,3])"}},
                  "Item 2 in proposals has a bad count of steps."},
        CheckCase{{{"/proposals/1/options", "null"}}, "Item 2 in proposals has no choices."},
        CheckCase{{{"/proposals/1/options", "[]"}}, std::nullopt},
        CheckCase{{{"/proposals/1/options/0/label", std::nullopt}},
                  "Item 2 in proposals has a choice that is not complete."},
        CheckCase{{{"/proposals/1/options/0", "\"o1\""}},
                  "Item 2 in proposals has a choice that is not complete."},
        // Every choice is tested in turn, its fields before its change.
        CheckCase{{{"/proposals/0/options/1/change/type", "\"undo\""},
                   {"/proposals/0/options/2/id", "2"}},
                  "Item 1 in proposals has a choice that is of an unknown type."},
        CheckCase{{{"/proposals/0/options/2/change", std::nullopt}},
                  "Item 1 in proposals has a choice that is of an unknown type."},
        CheckCase{{{"/proposals/0/options/2/change", R"("none")"}},
                  "Item 1 in proposals has a choice that is of an unknown type."},
        CheckCase{{{"/proposals/2", proposalOffering(kNoTarget)}},
                  "Item 3 in proposals has a choice that is a goal that has a way to know that has "
                  "no target."}));

// These rows reach inside the change a choice offers: group members, date and target changes,
// screens to open, new Me Dos and goal drafts. 29 February 2027 fails because 2027 is not a leap
// year. A group whose changes are an object fails as "not a list". A draft's weeks may be
// fractional, so 0.5 passes.
INSTANTIATE_TEST_SUITE_P(
    Changes, CheckPlanEdits,
    testing::Values(
        CheckCase{{{"/proposals/0/options/0/change/changes/0/kind", "\"chore\""}},
                  "Item 1 in proposals has a choice that is a Me Action that is not complete."},
        CheckCase{{{"/proposals/0/options/0/change/changes/0/repeat", std::nullopt}}, std::nullopt},
        CheckCase{{{"/proposals/0/options/0/change/changes/1/endDate", "\"soon\""}},
                  "Item 1 in proposals has a choice that is a date change that is not complete."},
        CheckCase{{{"/proposals/0/options/0/change/changes/1/endDate", "\"2027-02-29\""}},
                  "Item 1 in proposals has a choice that is a date change that is not complete."},
        CheckCase{{{"/proposals/0/options/0/change/changes", R"({"0":{"type":"none"}})"}},
                  "Item 1 in proposals has a choice that is a group that is not a list."},
        CheckCase{{{"/proposals/0/options/1/change/target", "\"2\""}},
                  "Item 1 in proposals has a choice that is a target change that is not complete."},
        CheckCase{{{"/proposals/1/options/0/change/route", "7"}},
                  "Item 2 in proposals has a choice that opens no screen."},
        CheckCase{
            {{"/proposals/0/options/2/change",
              R"({"type":"addMeDo","item":"Stretch","scorecards":["healthy"],"priority":5,"motivation":"Knees"})"}},
            std::nullopt},
        CheckCase{{{"/proposals/0/options/2/change",
                    R"({"type":"addMeDo","item":"Stretch","scorecards":["healthy"]})"}},
                  "Item 1 in proposals has a choice that is a Me Do that is not complete."},
        CheckCase{{{"/proposals/0/options/2/change", kDraftGoal}}, std::nullopt},
        CheckCase{{{"/proposals/0/options/2/change", R"({"type":"addGoal","draft":[]})"}},
                  kGoalOffer + "is not a record."},
        CheckCase{{{"/proposals/0/options/2/change", draftWith("scorecardId", "\"work\"")}},
                  kGoalOffer + "has an unknown scorecard."},
        CheckCase{{{"/proposals/0/options/2/change", draftWith("alsoIn", "\"people\"")}},
                  kGoalOffer + "has a bad list of scorecards."},
        CheckCase{{{"/proposals/0/options/2/change", draftWith("want", "null")}},
                  kGoalOffer + "is missing text."},
        CheckCase{{{"/proposals/0/options/2/change", draftWith("weeks", "0")}},
                  kGoalOffer + "has a bad length."},
        CheckCase{{{"/proposals/0/options/2/change", draftWith("weeks", "521")}},
                  kGoalOffer + "has a bad length."},
        CheckCase{{{"/proposals/0/options/2/change", draftWith("weeks", "0.5")}}, std::nullopt},
        CheckCase{{{"/proposals/0/options/2/change", draftWith("rhythm", "\"often\"")}},
                  kGoalOffer + "has an unknown check-in rhythm."},
        CheckCase{{{"/proposals/0/options/2/change", draftWith("measures", "[]")}},
                  kGoalOffer + "has no way to know."},
        CheckCase{{{"/proposals/0/options/2/change",
                    draftWith("measures", R"([{"kind":"howMuch","role":"x"}])")}},
                  kGoalOffer + "has a way to know that has an unknown role."},
        CheckCase{{{"/proposals/0/options/2/change", draftWith("measures", "[null]")}},
                  kGoalOffer + "has a way to know that has an unknown kind."},
        CheckCase{{{"/proposals/0/options/2/change", draftWith("firstAction", "3")}},
                  kGoalOffer + "has a bad first step."},
        CheckCase{{{"/proposals/0/options/2/change", draftWith("libraryId", "null")}},
                  kGoalOffer + "has a bad first step."}));

// Reviews must be calendar dates, so a week label such as "2026-W02" fails. Goal lines and
// scorecard setups may be removed, but the answer maps may not. The last three rows fix the order:
// lists, then private answers, then goal lines, then the number maps, then scorecards.
INSTANTIATE_TEST_SUITE_P(
    AnswersAndSetups, CheckPlanEdits,
    testing::Values(
        CheckCase{{{"/reviewsDone", R"(["2026-W02"])"}},
                  "The list of weekly reviews is not a list of dates."},
        CheckCase{{{"/reviewsDone", R"(["2026-99-99"])"}},
                  "The list of weekly reviews is not a list of dates."},
        CheckCase{{{"/reviewsDone", std::nullopt}},
                  "The list of weekly reviews is not a list of dates."},
        CheckCase{{{"/reflection", "[]"}}, "The private answers are missing."},
        CheckCase{{{"/reflection/values-2", "true"}},
                  "One of the private answers is not text or a number."},
        CheckCase{{{"/goalLines/short-2", "3"}}, "The goal lines are not text."},
        CheckCase{{{"/goalLines", "[]"}}, "The goal lines are not text."},
        CheckCase{{{"/goalLines", std::nullopt}}, std::nullopt},
        CheckCase{{{"/assessment", "null"}}, "The statement answers are missing."},
        CheckCase{{{"/assessment/a-calm", "\"3\""}},
                  "One of the statement answers is not a number."},
        CheckCase{{{"/style/s-doer", "\"4\""}}, "One of the style answers is not a number."},
        CheckCase{{{"/personality", std::nullopt}}, "The personality answers are missing."},
        CheckCase{{{"/personality/o-open", "null"}},
                  "One of the personality answers is not a number."},
        CheckCase{{{"/scorecards", "[]"}}, "The scorecard setups are not a record."},
        CheckCase{
            {{"/scorecards/work", R"({"name":"Work","question":"?","areas":[],"hue":"#000"})"}},
            "A scorecard setup names an unknown scorecard."},
        CheckCase{{{"/scorecards/money/hue", "1"}}, "A scorecard setup is not complete."},
        CheckCase{{{"/scorecards/money/areas", R"(["Saving",2])"}},
                  "A scorecard setup is not complete."},
        CheckCase{{{"/scorecards", std::nullopt}}, std::nullopt},
        CheckCase{{{"/scorecards/better",
                    R"({"name":"Growing","question":"Am I learning?","areas":[],"hue":"#7a5"})"}},
                  std::nullopt},
        // Answers come after the lists, goal lines after the private answers.
        CheckCase{{{"/goalLines", "1"}, {"/reflection", "1"}, {"/meDos/0/done", "1"}},
                  "Item 1 in Me Dos is not complete."},
        CheckCase{{{"/goalLines", "1"}, {"/reflection", "1"}}, "The private answers are missing."},
        CheckCase{{{"/scorecards", "1"}, {"/personality", "1"}},
                  "The personality answers are missing."}));

// Builds a proposal whose only change is `levels` groups, one inside another.
std::string nestedGroups(int levels) {
  // Each pass wraps the previous change in a new batch. With levels 0 the result is
  // {"type":"none"}; with levels 2 it is a batch holding a batch holding none.
  std::string change = R"({"type":"none"})";
  for (int i = 0; i < levels; ++i) change = R"({"type":"batch","changes":[)" + change + "]}";
  return change;
}

TEST(CheckPlan, GroupsNestThreeDeep) {
  rapidjson::Document doc;
  parseJson(doc, fixturePlanText());
  // The same document is reused, and each level replaces the previous change. One to three groups
  // pass, while four and five fail with "is a group that is not a list".
  for (int levels = 1; levels <= 5; ++levels) {
    rapidjson::Document change(&doc.GetAllocator());
    change.Parse(nestedGroups(levels).c_str());
    rapidjson::Pointer("/proposals/0/options/2/change").Set(doc, change);
    const std::optional<std::string> expected =
        levels <= 3 ? std::nullopt
                    : std::optional<std::string>(
                          "Item 1 in proposals has a choice that is a group that is not a list.");
    EXPECT_EQ(checkPlan(doc), expected) << levels << " groups";
  }
}

TEST(CheckPlan, APhotoMustBeShorterThan400000Characters) {
  rapidjson::Document doc;
  parseJson(doc, fixturePlanText());
  const std::string head = "data:image/jpeg;base64,";
  // The filler makes up the rest after the head, so length is the whole photo's length. 399999
  // passes and 400000 fails, which puts the limit exactly at kLongestPhoto.
  for (const auto& [length, passes] : {std::pair{399999u, true}, std::pair{400000u, false}}) {
    const std::string photo = head + std::string(length - head.size(), 'A');
    rapidjson::Pointer("/profile/photo").Set(doc, photo);
    EXPECT_EQ(isPlan(doc), passes) << length;
  }
  // Characters count as JavaScript counts them, not as UTF-8 bytes: an "é"
  // counts one, a character outside the Basic Multilingual Plane two.
  const std::string filler(399998 - head.size(), 'A');
  // Head plus filler comes to 399998 units. The two-byte "é" adds one unit, giving 399999, which
  // passes.
  rapidjson::Pointer("/profile/photo").Set(doc, head + filler + "\xC3\xA9");
  EXPECT_TRUE(isPlan(doc));
  // This four-byte sequence adds two units, giving 400000, which fails even though its byte count
  // is what differs.
  rapidjson::Pointer("/profile/photo").Set(doc, head + filler + "\xF0\x9F\x8F\x83");
  EXPECT_FALSE(isPlan(doc));
}

// The inserted keys come right after the opening brace, so the fixture's own valid keys follow
// them and win. schema 2, isSample "no" and the empty profile are therefore all overridden, and
// the plan passes. In {"schema":1,"schema":3}, the last value is 3, so that plan is refused.
TEST(CheckPlan, ARepeatedNameCountsWithItsLastValue) {
  std::string text = fixturePlanText();
  text.insert(1, R"("schema":2,"isSample":"no",)");
  EXPECT_EQ(checkText(text), std::nullopt);
  text.insert(1, R"("profile":{},)");
  EXPECT_EQ(checkText(text), std::nullopt);
  EXPECT_EQ(checkText(R"({"schema":1,"schema":3})"),
            "This plan was made by a different version of Lumaro.");
}

}  // namespace
}  // namespace lumaro
