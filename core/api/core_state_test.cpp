// The open plan's score index after store operations: however it is brought
// up to date, it must read as one built afresh from the plan.
#include <gtest/gtest.h>

#include <string>

#include "api/handle.h"

namespace lumaro {
namespace {

void ask(CoreState& state, const std::string& command, const std::string& args) {
  const std::string answer = handle(state, R"({"command":")" + command + R"(","args":)" + args + "}", 0);
  ASSERT_EQ(answer.rfind(R"({"ok":true)", 0), 0u) << command << ": " << answer;
}

void expectFreshIndex(const CoreState& state, const std::string& after) {
  const OpenPlan& open = *state.open;
  const ScoreIndex fresh = buildScoreIndex(open.plan.goals, open.plan.measures, open.plan.checkIns);
  EXPECT_EQ(open.index.daysByMeasure, fresh.daysByMeasure) << "after " << after;
  EXPECT_EQ(open.index.measuresByGoal, fresh.measuresByGoal) << "after " << after;
  EXPECT_EQ(open.index.checkInDays, fresh.checkInDays) << "after " << after;
  EXPECT_EQ(open.index.goals, &open.plan.goals) << "after " << after;
}

TEST(OpenPlanIndex, ReadsAsBuiltAfreshAfterEveryKindOfCheckInChange) {
  CoreState state;
  ask(state, "setToday", R"({"today":"2026-12-15"})");
  ask(state, "openExamplePlan", "{}");
  ASSERT_TRUE(state.open);
  ASSERT_GE(state.open->plan.measures.size(), 2u);
  const std::string first = state.open->plan.measures[0].id;
  const std::string second = state.open->plan.measures[1].id;

  const std::pair<std::string, std::string> steps[] = {
      {"checkIn", R"({"measureId":")" + first + R"(","value":1})"},
      {"checkIn", R"({"measureId":")" + first + R"(","value":0})"},  // a second on the same day
      // An earlier day than the measure's latest: the days must be re-sorted.
      {"checkIn", R"({"measureId":")" + first + R"(","value":3,"date":"2026-10-01"})"},
      {"checkIn", R"({"measureId":")" + second + R"(","value":0,"date":"2026-12-15"})"},
      {"checkIn", R"({"measureId":"no-such-measure","value":2})"},
  };
  for (const auto& [command, args] : steps) {
    ask(state, command, args);
    expectFreshIndex(state, command + " " + args);
  }
  // Taking the latest check-in back, and removing a measure with its check-ins.
  const std::string last = state.open->plan.checkIns.back().id;
  ask(state, "removeCheckIn", R"({"checkInId":")" + last + R"("})");
  expectFreshIndex(state, "removeCheckIn");
  ask(state, "removeMeasure", R"({"measureId":")" + first + R"("})");
  expectFreshIndex(state, "removeMeasure");
  ask(state, "checkIn", R"({"measureId":")" + second + R"(","value":5})");
  expectFreshIndex(state, "checkIn after removing a measure");
}

// Goals changed alone leave the index as it was: it must still read as new.
TEST(OpenPlanIndex, ReadsAsBuiltAfreshAfterGoalChanges) {
  CoreState state;
  ask(state, "setToday", R"({"today":"2026-12-15"})");
  ask(state, "openExamplePlan", "{}");
  ASSERT_TRUE(state.open);
  const Plan& plan = state.open->plan;
  std::string healthy;
  for (const Goal& goal : plan.goals)
    if (goal.scorecardId == ScorecardId::healthy)
      healthy = "\"" + goal.id + "\"" + (healthy.empty() ? "" : ",") + healthy;
  ASSERT_NE(healthy.find(','), std::string::npos) << "the example needs two goals in one scorecard";
  const std::string goal = plan.goals.front().id;

  const std::pair<std::string, std::string> steps[] = {
      {"reorderGoals", R"({"scorecardId":"healthy","ids":[)" + healthy + "]}"},
      {"setGoalState", R"({"goalId":")" + goal + R"(","state":"later"})"},
      {"setGoalState", R"({"goalId":")" + goal + R"(","state":"active"})"},
      {"removeGoal", R"({"goalId":")" + goal + R"("})"},
  };
  for (const auto& [command, args] : steps) {
    ask(state, command, args);
    expectFreshIndex(state, command + " " + args);
  }
}

}  // namespace
}  // namespace lumaro
