/*
 * Checks the plan file writer and reader, and the JSON layout they rely on. It covers round trips
 * of awkward plans, every message a bad file gives, the completion of missing fields and the
 * migration of old answers. It also covers the choice to keep the current plan's private parts.
 * Most file texts are the fixture's text with one piece replaced.
 */
#include "files/plan_file.h"

#include <gtest/gtest.h>

#include <string>

#include "bench/heavy_plan.h"
#include "files/json_indent.h"
#include "plan/plan_facts.h"
#include "plan/plan_fixture.h"
#include "plan/plan_json.h"

namespace lumaro {
namespace {

// A fixed now, so fields filled from it can be compared.
constexpr Time kNow = 1781000000000;
// The tail that notAWholePlanMessage puts after each problem.
constexpr std::string_view kChoose = " Choose a file made with Export everything (JSON). Nothing was changed.";

Plan fixturePlan() {
  // Read through readPlan rather than readPlanFile, so the expected plan does not depend on the
  // code under test.
  PlanRead read = readPlan(fixturePlanText());
  EXPECT_TRUE(read.plan) << read.error;
  return *read.plan;
}

// The fixture's text with one replacement made, for files a person might hold.
std::string fixtureWith(std::string_view from, std::string_view to) {
  std::string text = fixturePlanText();
  // Only the first match is replaced.
  const std::size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  // When the text is not found the test fails and the fixture comes back unchanged.
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

TEST(IndentJson, LaysOutAsJsonStringifyWithTwoSpaces) {
  struct Case {
    const char* compact;
    const char* indented;
  } const cases[] = {
      {"1", "1"},
      {"{}", "{}"},
      {"[]", "[]"},
      {"{\"a\":1,\"b\":[]}", "{\n  \"a\": 1,\n  \"b\": []\n}"},
      {"[1,[2,{}],{\"c\":{\"d\":null}}]",
       "[\n  1,\n  [\n    2,\n    {}\n  ],\n  {\n    \"c\": {\n      \"d\": null\n    }\n  }\n]"},
      // Brackets, commas, colons and escaped quotes inside texts are text.
      {"{\"k:,{[\":\"v\\\"],{\\\\\"}", "{\n  \"k:,{[\": \"v\\\"],{\\\\\"\n}"},
  };
  // The last case's key and value hold quotes, brackets and backslashes that must pass through
  // untouched.
  for (const Case& c : cases) EXPECT_EQ(indentJson(c.compact), c.indented) << c.compact;
}

TEST(PlanFileText, IsTheIndentedPlanWithNothingLeftOut) {
  const Plan plan = fixturePlan();
  const std::string text = planFileText(plan);
  // The first member, schema, must be on its own line with a two-space indent.
  EXPECT_EQ(text.substr(0, 18), "{\n  \"schema\": 1,\n ");
  EXPECT_NE(text.substr(0, 3), "\xEF\xBB\xBF");
  // The journal is written too, at the first level.
  EXPECT_NE(text.find("\n  \"journal\": ["), std::string::npos);
  EXPECT_EQ(text.back(), '}');
}

// What a person might do to a plan, and what must survive the file.
Plan awkwardPlan() {
  // The unknown fields are stored as raw JSON texts and must come back unchanged.
  Plan plan = fixturePlan();
  plan.profile.name = "Zoë Ångström 🌱";
  plan.profile.extra.push_back({"futureField", "{\"nested\":[1,\"two\",null]}"});
  plan.extra.push_back({"fromANewerVersion", "true"});
  plan.goals[0].extra.push_back({"colour", "\"teal\""});
  // 1e21, -0.0 and 0.1 + 0.2 are numbers whose written form is easy to get wrong.
  plan.checkIns[0].value = 1e21;
  plan.checkIns[1].value = -0.0;
  plan.checkIns[2].value = 0.1 + 0.2;
  plan.checkIns[3].note = "line one\nline two, \"quoted\" \u00e9\t\\";
  JournalEntry entry;
  entry.id = "jprivate0001";
  entry.date = "2026-02-01";
  entry.text = "Private: 日本語 and =SUM(A1)";
  entry.mood = 4;
  entry.createdAt = 1769900000000;
  plan.journal.push_back(entry);
  plan.reflection.push_back({"mood", 3.0});
  return plan;
}

TEST(PlanFileRoundTrip, GivesTheSamePlanBack) {
  struct Case {
    const char* name;
    Plan plan;
  } const cases[] = {
      {"the fixture", fixturePlan()},
      {"unknown fields, unusual numbers and non-ASCII texts", awkwardPlan()},
      {"an empty plan", emptyPlan(kNow)},
      {"the heavy plan", heavyPlan("2026-12-16")},
  };
  for (const Case& c : cases) {
    // kNow + 1 differs from any time in the plans, so a field wrongly refilled with now would show
    // as a difference.
    const PlanFileRead read = readPlanFile(planFileText(c.plan), kNow + 1);
    ASSERT_TRUE(read.plan) << c.name << ": " << read.message;
    EXPECT_TRUE(*read.plan == c.plan) << c.name;
    // And the file of the plan read back is the same file.
    EXPECT_EQ(planFileText(*read.plan), planFileText(c.plan)) << c.name;
  }
}

TEST(ReadPlanFile, EveryMessage) {
  const std::string unreadable = std::string(kPlanFileUnreadable);
  // Builds the full message expected for a problem checkPlan reports.
  auto notWhole = [](std::string problem) { return "That file is not a whole Lumaro plan. " + problem + std::string(kChoose); };
  struct Case {
    const char* name;
    std::string text;
    std::string message;
  } const cases[] = {
      {"empty", "", unreadable},
      {"not JSON", "Dear diary,", unreadable},
      {"cut short", fixturePlanText().substr(0, 200), unreadable},
      {"a CSV file", "\xEF\xBB\xBF" "Date,Scorecard\r\n", unreadable},
      {"a number past the largest double", "1e999", unreadable},
      {"a list", "[]", notWhole("This is not a Lumaro plan.")},
      {"text", "\"plan\"", notWhole("This is not a Lumaro plan.")},
      {"null", "null", notWhole("This is not a Lumaro plan.")},
      {"an empty record", "{}", notWhole("This plan was made by a different version of Lumaro.")},
      {"schema 2", fixtureWith("\"schema\":1", "\"schema\":2"),
       notWhole("This plan was made by a different version of Lumaro.")},
      {"a profile that is a list", fixtureWith("\"profile\":{", "\"profile\":[],\"x\":{"), notWhole("The profile is missing.")},
      {"a profile name that is a number", fixtureWith("\"name\":\"Ana Ruiz\"", "\"name\":7"),
       notWhole("The profile is missing its name, mission or vision.")},
      {"a goal without its scorecard", fixtureWith("\"scorecardId\":\"healthy\"", "\"scorecardId\":\"sporty\""),
       notWhole("Item 1 in goals has an unknown scorecard.")},
      {"no check-ins", fixtureWith("\"checkIns\":[", "\"checkOuts\":["), notWhole("The list of check-ins is missing.")},
      {"a bad theme", fixtureWith("\"theme\":\"dark\"", "\"theme\":\"neon\""), notWhole("The settings are not complete.")},
  };
  // Unparsable text gives the unreadable message. Parsed non-objects and {} reach checkPlan, and
  // {} still lacks a schema after completion. The profile-as-list case keeps the JSON valid by
  // moving the old profile to a member x.
  for (const Case& c : cases) {
    const PlanFileRead read = readPlanFile(c.text, kNow);
    EXPECT_FALSE(read.plan) << c.name;
    EXPECT_EQ(read.message, c.message) << c.name;
  }
}

// Each case carries a function checking the fields that completion should have filled.
TEST(ReadPlanFile, CompletesSettingsProfileAndHeader) {
  struct Case {
    const char* name;
    std::string text;
    void (*expect)(const Plan&);
  } const cases[] = {
      {"no settings", fixtureWith("\"settings\":{\"businessTerms\":false,\"theme\":\"dark\",\"macCardDismissed\":true},", ""),
       [](const Plan& p) { EXPECT_EQ(p.settings, Settings{}); }},
      {"settings as a list", fixtureWith("\"settings\":{\"businessTerms\":false,\"theme\":\"dark\",\"macCardDismissed\":true}", "\"settings\":[1]"),
       [](const Plan& p) { EXPECT_EQ(p.settings, Settings{}); }},
      {"settings with one field and an unknown one",
       fixtureWith("\"settings\":{\"businessTerms\":false,\"theme\":\"dark\",\"macCardDismissed\":true}",
                   "\"settings\":{\"fontSize\":\"large\",\"theme\":\"dark\"}"),
       [](const Plan& p) {
         EXPECT_EQ(p.settings.theme, Theme::dark);
         EXPECT_FALSE(p.settings.businessTerms);
         EXPECT_FALSE(p.settings.macCardDismissed);
         EXPECT_EQ(p.settings.extra, (Extra{{"fontSize", "\"large\""}}));
       }},
      {"a profile without createdAt begins a new lineage", fixtureWith(",\"createdAt\":1767258000000}", "}"),
       [](const Plan& p) {
         EXPECT_EQ(p.profile.createdAt, kNow);
         EXPECT_EQ(p.profile.name, "Ana Ruiz");
       }},
      {"a profile with its name alone",
       fixtureWith("\"profile\":{\"name\":\"Ana Ruiz\",", "\"profile\":{\"name\":\"Ana Ruiz\"},\"was\":{"),
       [](const Plan& p) {
         EXPECT_EQ(p.profile.name, "Ana Ruiz");
         EXPECT_EQ(p.profile.mission, "");
         EXPECT_FALSE(p.profile.onboardingDone);
         EXPECT_TRUE(p.profile.scorecardsSetUp.empty());
         EXPECT_EQ(p.profile.createdAt, kNow);
       }},
      {"updatedAt as text becomes now", fixtureWith("\"updatedAt\":1770714000123", "\"updatedAt\":\"yesterday\""),
       [](const Plan& p) { EXPECT_EQ(p.updatedAt, kNow); }},
      {"no updatedAt becomes now", fixtureWith("\"updatedAt\":1770714000123,", ""),
       [](const Plan& p) { EXPECT_EQ(p.updatedAt, kNow); }},
      {"updatedAt kept", fixturePlanText(), [](const Plan& p) { EXPECT_EQ(p.updatedAt, 1770714000123); }},
      {"isSample as text is no sample", fixtureWith("\"isSample\":false", "\"isSample\":\"true\""),
       [](const Plan& p) { EXPECT_FALSE(p.isSample); }},
      {"isSample true", fixtureWith("\"isSample\":false", "\"isSample\":true"),
       [](const Plan& p) { EXPECT_TRUE(p.isSample); }},
      {"no isSample", fixtureWith(",\"isSample\":false", ""), [](const Plan& p) { EXPECT_FALSE(p.isSample); }},
      {"a byte-order mark", "\xEF\xBB\xBF" + fixturePlanText(), [](const Plan& p) { EXPECT_EQ(p, fixturePlan()); }},
  };
  // SCOPED_TRACE names the case in every failure inside its expect function.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const PlanFileRead read = readPlanFile(c.text, kNow);
    ASSERT_TRUE(read.plan) << read.message;
    c.expect(*read.plan);
  }
}

TEST(ReadPlanFile, MigratesOldAnswers) {
  // Goal lines kept among the reflection answers by older versions move.
  const std::string text = fixtureWith("\"reflection\":{", "\"reflection\":{\"short-3\":\"Strong and rested\",");
  // Old goal lines kept among the reflection answers must end up in goalLines.
  const PlanFileRead read = readPlanFile(text, kNow);
  ASSERT_TRUE(read.plan) << read.message;
  ASSERT_TRUE(read.plan->goalLines);
  bool moved = false;
  for (const auto& [key, line] : *read.plan->goalLines) moved = moved || line == "Strong and rested";
  EXPECT_TRUE(moved);
}

TEST(KeepPrivateParts, TakesJournalAndAnswersFromTheCurrentPlan) {
  Plan current = awkwardPlan();
  Plan file = fixturePlan();
  file.journal.clear();
  file.reflection.clear();
  // The file has no journal or answers, and current has both and is not the example, so keeping is
  // offered.
  EXPECT_TRUE(offersKeepingPrivateParts(file, current));
  const Plan kept = keepPrivateParts(file, current);
  EXPECT_EQ(kept.journal, current.journal);
  EXPECT_EQ(kept.reflection, current.reflection);
  EXPECT_EQ(kept.goals, file.goals);
  EXPECT_EQ(kept.profile, file.profile);

  // The same plan marked as the example must not be offered keeping.
  Plan sample = current;
  sample.isSample = true;
  EXPECT_FALSE(offersKeepingPrivateParts(file, sample)) << "the example plan's notes are not kept";
  EXPECT_FALSE(offersKeepingPrivateParts(current, current)) << "the file has its own";
  EXPECT_FALSE(offersKeepingPrivateParts(file, file)) << "nothing to keep";
}

}  // namespace
}  // namespace lumaro
