#include "content/goal_library.h"

#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <algorithm>
#include <set>

#include "content/goal_library_draft.h"
#include "content/goal_library_json.h"
#include "content/scorecards.h"
#include "content/topics.h"
#include "plan/change_check.h"
#include "plan/names.h"
#include "plan/plan_facts.h"
#include "scoring/measure_score.h"

namespace lumaro {
namespace {

TEST(GoalLibrary, HoldsFourteenGoalsPerScorecardInScorecardOrder) {
  const std::vector<LibraryGoal>& library = goalLibrary();
  ASSERT_EQ(library.size(), 56u);
  for (std::size_t i = 0; i < library.size(); ++i)
    EXPECT_EQ(library[i].scorecardId, kScorecardIds[i / 14]) << library[i].id;
  for (ScorecardId id : kScorecardIds) EXPECT_EQ(libraryGoalsOf(id).size(), 14u);
}

TEST(GoalLibrary, IdsAreUniqueAndStartWithTheirScorecardLetter) {
  std::set<std::string> ids;
  for (const LibraryGoal& goal : goalLibrary()) {
    EXPECT_TRUE(ids.insert(goal.id).second) << goal.id << " is listed twice";
    ASSERT_GE(goal.id.size(), 3u);
    EXPECT_EQ(goal.id[0], nameOf(goal.scorecardId)[0]) << goal.id;
    EXPECT_EQ(goal.id[1], '-') << goal.id;
  }
}

TEST(GoalLibrary, EveryGoalIsCompleteAndFitsItsScorecard) {
  const int evaluatePeriods[] = {2, 4, 6, 8, 12, 26};
  for (const LibraryGoal& goal : goalLibrary()) {
    SCOPED_TRACE(goal.id);
    const std::vector<std::string>& areas = builtInScorecard(goal.scorecardId).areas;
    EXPECT_NE(std::find(areas.begin(), areas.end(), goal.area), areas.end());
    EXPECT_FALSE(goal.name.empty());
    EXPECT_FALSE(goal.want.empty());
    EXPECT_FALSE(goal.why.empty());
    EXPECT_FALSE(goal.firstAction.empty());
    EXPECT_NE(std::find(std::begin(evaluatePeriods), std::end(evaluatePeriods), goal.weeks),
              std::end(evaluatePeriods));
    ASSERT_FALSE(goal.measures.empty());
    for (const Measure& measure : goal.measures) {
      EXPECT_TRUE(targetComplete(measure)) << measure.label;
      EXPECT_TRUE(measure.id.empty() && measure.goalId.empty()) << measure.label;
    }
  }
}

TEST(GoalLibrary, TagsAreOneOrTwoTopicsOfTheGoalsScorecard) {
  for (const LibraryGoal& goal : goalLibrary()) {
    EXPECT_TRUE(goal.tags.size() == 1 || goal.tags.size() == 2) << goal.id;
    for (const std::string& tag : goal.tags) {
      const TopicTag* topic = findTopicTag(tag);
      ASSERT_NE(topic, nullptr) << goal.id << " has the unknown tag " << tag;
      EXPECT_EQ(topic->scorecardId, goal.scorecardId) << goal.id << " " << tag;
    }
  }
}

TEST(GoalLibrary, EveryGoalPassesAsAGoalDraft) {
  for (const LibraryGoal& goal : goalLibrary()) {
    JsonWriter out;
    writeLibraryDraft(out, goal);
    rapidjson::Document draft;
    draft.Parse(out.text().c_str());
    EXPECT_EQ(draftProblem(&draft), std::nullopt) << goal.id;
    EXPECT_EQ(std::string(draft["libraryId"].GetString()), goal.id);
  }
}

TEST(GoalLibrary, PickedTwiceGivesTwoGoalsFromTheSameLibraryGoal) {
  const LibraryGoal before = *findLibraryGoal("m-save-every-week");
  Plan plan = emptyPlan(1'765'800'000'000);
  Mulberry32 random = seededRandom(7);
  StoreContext context{1'765'800'000'000, "2025-12-15", random};
  PlanChange change;
  const Goal first = addGoalFromDraft(plan, libraryDraft(before), {}, context, change);
  const Goal second = addGoalFromDraft(plan, libraryDraft(before), {}, context, change);

  EXPECT_NE(first.id, second.id);
  EXPECT_EQ(first.libraryId, "m-save-every-week");
  EXPECT_EQ(second.libraryId, "m-save-every-week");
  EXPECT_EQ(first.endDate, "2026-03-09") << "twelve weeks";
  ASSERT_EQ(plan.measures.size(), 4u);
  EXPECT_EQ(plan.measures[0].label, "Dollars saved this week");
  ASSERT_EQ(plan.actions.size(), 2u);
  EXPECT_EQ(plan.actions[0].text, "Choose the day each week I will move money into savings");

  const LibraryGoal& after = *findLibraryGoal("m-save-every-week");
  EXPECT_EQ(after.measures, before.measures);
  EXPECT_EQ(after.firstAction, before.firstAction);
}

TEST(GoalLibrary, WritesAGoalWithEveryField) {
  const LibraryGoal* goal = findLibraryGoal("h-walk-daily-steps");
  ASSERT_NE(goal, nullptr);
  JsonWriter out;
  writeLibraryGoal(out, *goal);
  EXPECT_EQ(out.text(),
            R"({"id":"h-walk-daily-steps","scorecardId":"healthy","area":"My Body",)"
            R"("name":"Walk more each day","want":"Walk 7,000 steps a day.",)"
            R"("why":"Walking clears my head and keeps me feeling young.","weeks":6,)"
            R"("rhythm":"daily","measures":[)"
            R"({"kind":"howMuch","role":"do","label":"Steps per day","unit":"steps",)"
            R"("period":"day","target":7000},)"
            R"({"kind":"moveNumber","role":"get","label":"Minutes I can walk without a rest",)"
            R"("unit":"minutes","period":"week","target":40,"start":15}],)"
            R"("firstAction":"Check how many steps I take on a normal day",)"
            R"("tags":["movement","outdoors"]})");
}

TEST(GoalLibrary, FindsGoalsByIdOnly) {
  EXPECT_EQ(findLibraryGoal("b-work-on-a-dream")->name, "Work on a dream");
  EXPECT_EQ(findLibraryGoal("m-pay-down-a-debt")->measures[1].start, 1000);
  EXPECT_EQ(findLibraryGoal("Work on a dream"), nullptr);
  EXPECT_EQ(findLibraryGoal(""), nullptr);
}

}  // namespace
}  // namespace lumaro
