/*
 * Tests the plan facts against a fresh plan. It checks emptyPlan's fields and its exact JSON text,
 * then isBlankPlan and isRealPlan over a table of single changes. It also checks isRealPlan on
 * null, on the example plan and on a sample, and hasPrivateParts on each kind of content.
 */
#include "plan/plan_facts.h"

#include <gtest/gtest.h>

#include <functional>

#include "plan/plan_fixture.h"
#include "plan/plan_json.h"

namespace lumaro {
namespace {

// A fixed time, so the written JSON can be compared text for text.
constexpr Time kNow = 1767258000000;

TEST(EmptyPlan, IsANewPlanBegunNow) {
  const Plan plan = emptyPlan(kNow);
  EXPECT_EQ(plan.schema, 1);
  EXPECT_EQ(plan.updatedAt, kNow);
  EXPECT_EQ(lineageOf(plan), kNow);
  EXPECT_EQ(plan.settings.theme, Theme::system);
  EXPECT_FALSE(plan.profile.photo.has_value());
  EXPECT_FALSE(plan.scorecards.has_value());
  EXPECT_FALSE(plan.isSample);
  // The map is present and empty, not absent, which is why the JSON below holds "goalLines":{}.
  EXPECT_EQ(plan.goalLines, OrderedMap<std::string>{});
  // It is a plan the check accepts, written as the page writes a new plan.
  EXPECT_EQ(
      planToJson(plan),
      R"({"schema":1,"updatedAt":1767258000000,"profile":{"name":"","mission":"","vision":"",)"
      R"("onboardingDone":false,"scorecardsSetUp":[],"createdAt":1767258000000},)"
      R"("settings":{"businessTerms":false,"theme":"system","macCardDismissed":false},)"
      R"("goals":[],"measures":[],"checkIns":[],"actions":[],"meDos":[],"journal":[],"lists":[],)"
      R"("motivation":[],"proposals":[],"points":[],"reflection":{},"goalLines":{},"assessment":{},)"
      R"("style":{},"personality":{},"reviewsDone":[],"isSample":false})");
  // Reading the written text back puts the new plan through the same check as a plan file.
  EXPECT_TRUE(readPlan(planToJson(plan)).plan.has_value());
}

// One row of the table: a label printed on failure, one change made to a fresh plan, and the
// isBlankPlan result expected.
struct BlankCase {
  const char* what;
  std::function<void(Plan&)> change;
  bool blank;
};

TEST(IsBlankPlan, LooksOnlyAtWhatTheUserWrote) {
  const BlankCase cases[] = {
      {"nothing", [](Plan&) {}, true},
      {"a keepsake", [](Plan& p) { p.motivation.push_back({}); }, true},
      {"measures, check-ins and points",
       [](Plan& p) {
         p.measures.push_back({});
         p.checkIns.push_back({});
         p.points.push_back({});
       },
       true},
      {"assessment, style and personality",
       [](Plan& p) {
         p.assessment = {{"a", 1}};
         p.style = {{"s", 1}};
         p.personality = {{"o", 1}};
       },
       true},
      {"a proposal", [](Plan& p) { p.proposals.push_back({}); }, true},
      {"a name of spaces", [](Plan& p) { p.profile.name = " \t\xC2\xA0"; }, true},
      {"blank goal lines",
       [](Plan& p) {
         // Goal lines are trimmed, so a line of spaces counts as nothing written.
         p.goalLines = OrderedMap<std::string>{{"short-1", "  "}};
       },
       true},
      {"no goal lines at all", [](Plan& p) { p.goalLines.reset(); }, true},
      {"a name", [](Plan& p) { p.profile.name = "Ana"; }, false},
      {"a sample", [](Plan& p) { p.isSample = true; }, false},
      {"getting started done", [](Plan& p) { p.profile.onboardingDone = true; }, false},
      {"a goal", [](Plan& p) { p.goals.push_back({}); }, false},
      {"a Me Do", [](Plan& p) { p.meDos.push_back({}); }, false},
      {"a note", [](Plan& p) { p.journal.push_back({}); }, false},
      {"a list", [](Plan& p) { p.lists.push_back({}); }, false},
      {"a reflection answer",
       [](Plan& p) {
         // An empty answer still makes the plan not blank, because only whether the map is empty
         // is checked.
         p.reflection = {{"values-1", ""}};
       },
       false},
      {"a goal line",
       [](Plan& p) {
         p.goalLines = OrderedMap<std::string>{{"long-3", "Travel"}};
       },
       false},
  };
  // Each row starts from its own fresh plan, so changes never add up across rows.
  for (const auto& c : cases) {
    Plan plan = emptyPlan(kNow);
    c.change(plan);
    EXPECT_EQ(isBlankPlan(plan), c.blank) << c.what;
    // The expected isRealPlan result follows from the row: a plan that is not blank and not a
    // sample. So the sample row comes out neither blank nor real.
    EXPECT_EQ(isRealPlan(&plan), !c.blank && !plan.isSample) << c.what;
  }
}

TEST(IsRealPlan, NeedsAPlanThatIsNeitherASampleNorBlank) {
  EXPECT_FALSE(isRealPlan(nullptr));
  // The example plan has goals and check-ins, so it is real until it is marked a sample.
  Plan plan = readPlan(fixturePlanText()).plan.value();
  EXPECT_TRUE(isRealPlan(&plan));
  plan.isSample = true;
  EXPECT_FALSE(isRealPlan(&plan));
}

TEST(HasPrivateParts, IsTheJournalOrTheReflectionAnswers) {
  Plan plan = emptyPlan(kNow);
  plan.goalLines = OrderedMap<std::string>{{"long-1", "Travel"}};
  plan.assessment = {{"a-sleep", 3}};
  EXPECT_FALSE(hasPrivateParts(plan));
  // A number answer counts as much as a text one, while the goal lines and assessment set above
  // did not count.
  plan.reflection = {{"energy-scale", 7.0}};
  EXPECT_TRUE(hasPrivateParts(plan));
  plan.reflection.clear();
  plan.journal.push_back({});
  EXPECT_TRUE(hasPrivateParts(plan));
}

}  // namespace
}  // namespace lumaro
