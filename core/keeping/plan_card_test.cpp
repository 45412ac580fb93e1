#include "keeping/plan_card.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

#include "plan/plan_facts.h"
#include "scoring/calendar.h"

namespace lumaro {
namespace {

struct CardCase {
  const char* what;
  std::function<void(Plan&)> fill;
  const char* title;
  bool empty;
  const char* counts;
};

TEST(PlanCard, SaysWhoseItIsHowMuchIsInItAndWhenItChanged) {
  const CardCase cases[] = {
      {"an empty plan", [](Plan&) {}, "Nothing in it yet", true, "0 goals, 0 check-ins, 0 journal entries"},
      {"a named plan", [](Plan& p) { p.profile.name = "  Ada Lovelace "; }, "Ada Lovelace", false,
       "0 goals, 0 check-ins, 0 journal entries"},
      {"a name of spaces", [](Plan& p) { p.profile.name = " \t "; }, "Nothing in it yet", true,
       "0 goals, 0 check-ins, 0 journal entries"},
      {"goals without a name",
       [](Plan& p) {
         p.goals.resize(1);
         p.checkIns.resize(1234);
         p.journal.resize(1);
       },
       "No name yet", false, "1 goal, 1,234 check-ins, 1 journal entry"},
      {"notes but no goals or name", [](Plan& p) { p.journal.resize(2); }, "Nothing in it yet", true,
       "0 goals, 0 check-ins, 2 journal entries"},
  };
  const Time day = noonOf("2025-01-05");
  for (const CardCase& c : cases) {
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
