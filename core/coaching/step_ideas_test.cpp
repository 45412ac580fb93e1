/*
 * Tests step normalisation, tag lookup and the two idea pickers against fixture plans. Each test
 * builds its own plan and score index and, for the pickers, a fresh run, so taken ideas never
 * carry from one test into another. The picker tests call one function repeatedly on a single run
 * to show each idea handed out once, in order.
 */
#include "coaching/step_ideas.h"

#include <gtest/gtest.h>

#include "coaching/coaching_fixture.h"
#include "coaching/step_tags.h"

namespace lumaro {
namespace {

using namespace coaching_fixture;

TEST(NormaliseStep, ComparesStepsAsTheyReadNotAsTheyWereTyped) {
  struct Case {
    const char* text;
    const char* normal;
  };
  // The cases show lower-casing beyond ASCII, runs of spaces, tabs and a non-breaking space folded
  // to one space, trimming, and trailing "!" and "." dropped, while "..." inside a step and a
  // final "?" stay.
  const Case cases[] = {
      {"  Take a WALK  after\tlunch!! ", "take a walk after lunch"},
      {"Call Mom.", "call mom"},
      {"\u00c9lan\u00a0vital", "\u00e9lan vital"},
      {"Wait... what?", "wait... what?"},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(normaliseStep(c.text), c.normal) << c.text;
}

TEST(GoalTags, FromTheLibraryElseFromTheGoalsWords) {
  struct Case {
    const char* name;
    std::string goalName;
    std::string want;
    std::optional<std::string> libraryId;
    std::vector<ScorecardId> alsoIn;
    ScorecardId scorecard;
    std::vector<std::string> tags;
  };
  using enum ScorecardId;
  // A libraryId wins over the name; a library name matches after normalising; and "Walk, run and
  // jog" gives movement three keywords against sleep's one, so movement comes first. The last
  // cases show that only the first scorecard with any match supplies the tags.
  const Case cases[] = {
      {"its library goal", "Anything", "", "h-evening-screens", {}, healthy, {"screens", "sleep"}},
      {"a library goal's name", "  keep a steady BEDTIME. ", "", std::nullopt, {}, healthy, {"sleep"}},
      {"words, most matches first", "Walk and sleep", "Walk, run and jog more", std::nullopt, {}, healthy,
       {"movement", "sleep"}},
      // "bed" begins "bedtime" but nothing begins inside a word ("abed").
      {"keywords begin words", "Abed early", "", std::nullopt, {}, healthy, {}},
      {"its own scorecard first", "Walk with friends", "", std::nullopt, {}, people, {"friends"}},
      {"then its other scorecards", "Walk more", "", std::nullopt, {people, healthy}, money, {"movement"}},
      {"no match anywhere", "Something", "", std::nullopt, {}, better, {}},
  };
  for (const Case& c : cases) {
    Plan plan;
    Goal g = goal("g1", c.scorecard);
    g.name = c.goalName;
    g.want = c.want;
    // The area is emptied so the fixture's own area adds no words to the keyword match.
    g.area = "";
    g.libraryId = c.libraryId;
    g.alsoIn = c.alsoIn;
    plan.goals = {g};
    // The index is needed because keyword matching also reads the goal's measure labels through
    // it.
    const ScoreIndex index = buildScoreIndex(plan.goals, plan.measures, plan.checkIns);
    EXPECT_EQ(goalTags(plan.goals[0], index), c.tags) << c.name;
  }
}

TEST(StepIdeas, MeDoIdeasStartWithTheGoalsOpenActions) {
  Plan plan;
  Goal g = goal("g1");
  g.libraryId = "h-drink-water";
  plan.goals = {g};
  auto action = [](std::string id, std::string text, ActionKind kind, double order) {
    MeAction a;
    a.id = std::move(id);
    a.goalId = "g1";
    a.text = std::move(text);
    a.kind = kind;
    a.order = order;
    return a;
  };
  MeAction doneTask = action("a1", "Buy a bottle", ActionKind::task, 0);
  doneTask.done = true;
  // The open ones are the task with order 3 and the weekly habit with order 4, since the other
  // task is done, the daily habit was done today and the first weekly habit's date is within
  // kToday's week; hence the desk glass comes before "Carry a bottle".
  MeAction dailyDoneToday = action("a2", "Glass at breakfast", ActionKind::habit, 1);
  dailyDoneToday.repeat = Repeat::daily;
  dailyDoneToday.doneDates = {kToday};
  MeAction weeklyDoneMonday = action("a3", "Refill the jug", ActionKind::habit, 2);
  weeklyDoneMonday.repeat = Repeat::weekly;
  weeklyDoneMonday.doneDates = {"2026-03-09"};
  MeAction weeklyDoneLastWeek = action("a4", "Carry a bottle", ActionKind::habit, 4);
  weeklyDoneLastWeek.repeat = Repeat::weekly;
  weeklyDoneLastWeek.doneDates = {"2026-03-06"};
  MeAction openTask = action("a5", "Keep a glass of water on my desk", ActionKind::task, 3);
  plan.actions = {doneTask, dailyDoneToday, weeklyDoneMonday, weeklyDoneLastWeek, openTask};
  const ScoreIndex index = buildScoreIndex(plan.goals, plan.measures, plan.checkIns);
  EngineRun run = startRun(plan, index, kToday);
  std::vector<std::string> ideas;
  while (auto idea = meDoIdea(run, plan.goals[0])) ideas.push_back(*idea);
  // The desk glass appears once, as an action, although it is also one of the water ideas, because
  // ideas matching any of the goal's action texts are filtered out.
  EXPECT_EQ(ideas, (std::vector<std::string>{
                       "Keep a glass of water on my desk", "Carry a bottle",
                       "Fill a water bottle first thing in the morning", "Drink a glass of water with every meal",
                       "Pick the smallest next step and do it today", "Put 15 minutes for this goal on my calendar",
                       "Tell one person what I am working toward"}));
}

TEST(StepIdeas, MeActionIdeasLeaveOutTheGoalsActionsDoneOrNot) {
  Plan plan;
  Goal g = goal("g1");
  g.libraryId = "h-drink-water";
  plan.goals = {g};
  MeAction a;
  a.id = "a1";
  a.goalId = "g1";
  // This differs from a library idea only in case and the final full stop, so normalising still
  // leaves that idea out, even though the task is done.
  a.text = "fill a water bottle first thing in the morning.";
  a.kind = ActionKind::task;
  a.done = true;
  plan.actions = {a};
  const ScoreIndex index = buildScoreIndex(plan.goals, plan.measures, plan.checkIns);
  EngineRun run = startRun(plan, index, kToday);
  EXPECT_EQ(meActionIdea(run, plan.goals[0]), "Drink a glass of water with every meal");
  // The second call skips the first answer because that one is now taken.
  EXPECT_EQ(meActionIdea(run, plan.goals[0]), "Keep a glass of water on my desk");
}

}  // namespace
}  // namespace lumaro
