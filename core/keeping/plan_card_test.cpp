/*
 * Checks the card planCardOf builds for plans that each differ from a fresh empty plan by one
 * change. Each case fills an empty plan with a fixed updatedAt, then compares title, emptiness and
 * counts. The last-changed line is the same for all.
 */
#include "keeping/plan_card.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

#include "plan/plan_facts.h"
#include "scoring/calendar.h"

namespace lumaro {
namespace {

// fill changes the fresh plan before the card is read; title, empty and counts are what the card
// should then say.
struct CardCase {
  const char* what;
  std::function<void(Plan&)> fill;
  const char* title;
  bool empty;
  const char* counts;
};

TEST(PlanCard, SaysWhoseItIsHowMuchIsInItAndWhenItChanged) {
  // Spaces alone, an all-space goal line or a finished getting-started flag still leave the plan
  // empty. Name and goal lines are trimmed before they are judged, and onboardingDone is not
  // looked at.
  const CardCase cases[] = {
      {"an empty plan", [](Plan&) {}, "Nothing in it yet", true, "0 goals, 0 check-ins, 0 journal entries"},
      {"a named plan", [](Plan& p) { p.profile.name = "  Ada Lovelace "; }, "Ada Lovelace", false,
       "0 goals, 0 check-ins, 0 journal entries"},
      {"a name of spaces", [](Plan& p) { p.profile.name = " \t "; }, "Nothing in it yet", true,
       "0 goals, 0 check-ins, 0 journal entries"},
      {"goals without a name",
       [](Plan& p) {
         // 1234 check-ins show the thousands separator, while one goal and one entry show the
         // singular forms.
         p.goals.resize(1);
         p.checkIns.resize(1234);
         p.journal.resize(1);
       },
       "No name yet", false, "1 goal, 1,234 check-ins, 1 journal entry"},
      // Without goals or a name, whatever else the plan holds is still worth a copy.
      {"notes but no goals or name", [](Plan& p) { p.journal.resize(2); }, "No name yet", false,
       "0 goals, 0 check-ins, 2 journal entries"},
      {"a reflection answer", [](Plan& p) { p.reflection.push_back({"q1", std::string("Calm")}); }, "No name yet",
       false, "0 goals, 0 check-ins, 0 journal entries"},
      {"a Me Do", [](Plan& p) { p.meDos.resize(1); }, "No name yet", false, "0 goals, 0 check-ins, 0 journal entries"},
      {"a list", [](Plan& p) { p.lists.resize(1); }, "No name yet", false, "0 goals, 0 check-ins, 0 journal entries"},
      {"a keepsake", [](Plan& p) { p.motivation.resize(1); }, "No name yet", false,
       "0 goals, 0 check-ins, 0 journal entries"},
      {"points left by a removed goal", [](Plan& p) { p.points.resize(1); }, "No name yet", false,
       "0 goals, 0 check-ins, 0 journal entries"},
      {"a goal line", [](Plan& p) { p.goalLines = {{{"short-1", "Run a marathon"}}}; }, "No name yet", false,
       "0 goals, 0 check-ins, 0 journal entries"},
      {"an empty goal line", [](Plan& p) { p.goalLines = {{{"short-1", "  "}}}; }, "Nothing in it yet", true,
       "0 goals, 0 check-ins, 0 journal entries"},
      {"a mission", [](Plan& p) { p.profile.mission = "Be kind"; }, "No name yet", false,
       "0 goals, 0 check-ins, 0 journal entries"},
      {"assessment answers", [](Plan& p) { p.assessment.push_back({"a1", 4}); }, "No name yet", false,
       "0 goals, 0 check-ins, 0 journal entries"},
      {"getting started finished, nothing written", [](Plan& p) { p.profile.onboardingDone = true; },
       "Nothing in it yet", true, "0 goals, 0 check-ins, 0 journal entries"},
  };
  // Every plan carries the same updatedAt, so every card must give the same last-changed text.
  const Time day = noonOf("2025-01-05");
  for (const CardCase& c : cases) {
    // emptyPlan(1) starts each case from a plan holding nothing, so only what fill adds can change
    // the card.
    Plan plan = emptyPlan(1);
    plan.updatedAt = day;
    c.fill(plan);
    const PlanCard card = planCardOf(plan);
    EXPECT_EQ(card.title, c.title) << c.what;
    EXPECT_EQ(card.empty, c.empty) << c.what;
    EXPECT_EQ(card.counts, c.counts) << c.what;
    EXPECT_EQ(card.lastChanged, "Last changed January 5, 2025") << c.what;
  }
}

}  // namespace
}  // namespace lumaro
