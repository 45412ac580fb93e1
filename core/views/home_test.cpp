/*
 * Tests the Home view: tables of cases for homeBalance, focusOrder and homeDueLabel, and dayStreak
 * both on a small plan and against a day-by-day count on the example plan. buildHome is tested on
 * a small hand-made plan and on an empty plan. Scored, goal, measure and checkIn come from the
 * views fixture, and every date is read against kToday.
 */
#include "views/home.h"

#include <gtest/gtest.h>

#include <set>

#include "content/example_plan.h"
#include "scoring/calendar.h"
#include "views/view_fixture.h"

namespace lumaro {
namespace {

using namespace views_fixture;

constexpr const char* kToday = "2026-12-16";  // a Wednesday

// Sets only score and provisional, the two fields of a view that homeBalance and focusOrder read.
ScoreView scored(std::optional<double> score, bool provisional = false) {
  ScoreView view;
  view.score = score;
  view.provisional = provisional;
  return view;
}

TEST(HomeBalance, NamesTheGapOrSaysTheScorecardsAreInBalance) {
  using S = std::optional<double>;
  const struct {
    const char* name;
    S healthy, people, money, better;
    bool provisionalMoney;
    bool apart;
    std::optional<std::string> line;
  } cases[] = {
      {"no scores", {}, {}, {}, {}, false, false, std::nullopt},
      {"one score", 80, {}, {}, {}, false, false, std::nullopt},
      {"close together", 80, 78, 75, 70, false, false,
       "In balance: your scorecards are within 10 points of each other."},
      {"25 apart", 90, 65, 80, 70, false, true, "Healthy Me and Me and People are 25 points apart."},
      {"24.5 rounds to 25", 89.5, 65, 80, 70, false, true, "Healthy Me and Me and People are 25 points apart."},
      {"first of equals named", 90, 90, 60, 60, false, true, "Healthy Me and Money and Me are 30 points apart."},
      // A provisional score is named but left out of the spread.
      {"provisional left out", 80, 80, 20, 78, true, false,
       "In balance: your scorecards are within 60 points of each other."},
  };
  // Cards go in the order healthy, people, money, better, which decides the first of equals. In
  // the "24.5 rounds to 25" case, 89.5 against 65 is expected to count as 25 apart and so reach
  // the threshold.
  for (const auto& c : cases) {
    const HomeBalance balance = homeBalance({{ScorecardId::healthy, "Healthy Me", "sea", scored(c.healthy)},
                                             {ScorecardId::people, "Me and People", "berry", scored(c.people)},
                                             {ScorecardId::money, "Money and Me", "cobalt",
                                              scored(c.money, c.provisionalMoney)},
                                             {ScorecardId::better, "A Better Me", "iris", scored(c.better)}});
    EXPECT_EQ(balance.apart, c.apart) << c.name;
    EXPECT_EQ(balance.line, c.line) << c.name;
    EXPECT_EQ(balance.items.size(), 4u);
  }
}

TEST(FocusOrder, LowestLastWeekFirstThenRankThenScorecard) {
  const struct {
    const char* id;
    ScorecardId scorecard;
    double rank;
    std::optional<double> score;
    bool provisional;
  } goals[] = {
      {"unscored", ScorecardId::healthy, 1, std::nullopt, false},
      {"high", ScorecardId::healthy, 1, 90, false},
      {"low", ScorecardId::people, 3, 40, false},
      {"so-far", ScorecardId::money, 1, 10, true},  // this week so far counts as unscored
      {"mid-rank2", ScorecardId::healthy, 2, 70, false},
      {"mid-rank1", ScorecardId::better, 1, 70, false},
      {"unscored-people", ScorecardId::people, 1, std::nullopt, false},
  };
  std::vector<Goal> records;
  std::vector<ScoreView> views;
  for (const auto& g : goals) {
    // Each record is matched with the view at the same position.
    records.push_back(goal(g.id, g.scorecard, g.rank));
    views.push_back(scored(g.score, g.provisional));
  }
  std::vector<const Goal*> pointers;
  for (const Goal& g : records) pointers.push_back(&g);
  std::vector<std::string> order;
  for (std::size_t i : focusOrder(pointers, views)) order.push_back(records[i].id);
  // Traced: low (40) comes first. The two 70s follow, rank 1 before rank 2, then high (90). The
  // unscored and provisional goals all have rank 1, so they fall to scorecard order: healthy,
  // people, money.
  EXPECT_EQ(order, (std::vector<std::string>{"low", "mid-rank1", "mid-rank2", "high", "unscored", "unscored-people",
                                             "so-far"}));
}

TEST(DayStreak, DaysInARowEndingTodayOrYesterday) {
  Plan plan;
  plan.goals = {goal("g")};
  plan.measures = {measure("a", "g"), measure("b", "g")};
  // Check-in days are the 10th, 11th, 12th, 14th and 15th, spread across two measures, since any
  // measure counts.
  for (const char* day : {"2026-12-10", "2026-12-11", "2026-12-14"}) plan.checkIns.push_back(checkIn("a", day));
  for (const char* day : {"2026-12-12", "2026-12-15"}) plan.checkIns.push_back(checkIn("b", day));
  Scored plain(std::move(plan));
  // Traced: the 9th has nothing on or before it. The 12th and 13th see the run from the 10th to
  // the 12th. The 15th and 16th see the 14th and 15th. On the 17th the latest day is two days
  // back.
  const std::pair<const char*, int> cases[] = {
      {"2026-12-09", 0}, {"2026-12-12", 3}, {"2026-12-13", 3},  // yesterday's run while today has none
      {"2026-12-15", 2}, {"2026-12-16", 2}, {"2026-12-17", 0},
  };
  for (const auto& [today, days] : cases) EXPECT_EQ(dayStreak(plain.index, today), days) << today;
}

// Against the plain reading of it on the example plan, which has long runs.
TEST(DayStreak, AgreesWithThePlainReadingOnTheExamplePlan) {
  // The sample plan gives long daily runs, so the halving search is tested against a plain count.
  Plan plan = buildSamplePlan("2026-12-15", 1765800000000);
  const std::string measure = plan.measures.front().id;
  plan.checkIns.push_back(checkIn(measure, "2026-12-16"));  // tomorrow bridges to today's run
  plan.checkIns.push_back(checkIn(measure, "2027-01-10"));  // one far ahead stands alone
  Scored example(std::move(plan));
  std::set<DateKey> days;
  for (const CheckIn& c : example.plan.checkIns) days.insert(c.date);
  for (const char* today : {"2026-12-15", "2026-12-16", "2026-12-17", "2026-11-03", "2026-06-30", "2020-01-01",
                            "2027-01-10", "2027-01-11", "2027-01-12"}) {
    // The plain count starts at today if today has a check-in, otherwise at yesterday, and steps
    // back one day at a time.
    DateKey day = days.contains(today) ? DateKey(today) : addDays(today, -1);
    int plainStreak = 0;
    for (; days.contains(day); day = addDays(day, -1)) ++plainStreak;
    EXPECT_EQ(dayStreak(example.index, today), plainStreak) << today;
  }
}

TEST(HomeDueLabel, TodayTomorrowYesterdayOrTheDate) {
  const struct {
    std::optional<DateKey> due;
    bool dueToday;
    std::optional<std::string> label;
  } cases[] = {
      {std::nullopt, false, std::nullopt},
      {"2026-12-16", true, "Due today"},
      {"2026-12-17", false, "Due tomorrow"},
      {"2026-12-15", false, "Due yesterday"},
      {"2027-01-05", false, "Due Jan 5"},
  };
  for (const auto& c : cases) {
    MeDo meDo;
    meDo.due = c.due;
    // value_or names a missing due date as "none" in a failure message.
    EXPECT_EQ(homeDueLabel(meDo, c.dueToday, kToday), c.label) << c.due.value_or("none");
  }
}

// A small plan: two active goals (one also in money), one later, habits and Me Dos.
Plan smallPlan() {
  Plan plan;
  plan.profile.name = "\xC2\xA0\xC3\xA9mile ";  // a no-break space, then émile
  plan.profile.mission = "  Live well ";
  Goal walk = goal("walk", ScorecardId::healthy);
  walk.alsoIn = {ScorecardId::money};
  walk.why = " To keep up with my kids\xC2\xA0";
  plan.goals = {walk, goal("call", ScorecardId::people), goal("read", ScorecardId::better, 1, GoalState::later)};
  plan.measures = {measure("m-walk", "walk"), measure("m-call", "call"), measure("m-read", "read")};
  MeAction weekly;
  weekly.id = "a-weekly";
  weekly.goalId = "walk";
  weekly.text = "Plan the week";
  weekly.repeat = Repeat::weekly;
  weekly.doneDates = {"2026-12-14"};
  MeAction daily = weekly;
  daily.id = "a-daily";
  daily.goalId = "call";
  daily.text = "Stretch";
  daily.repeat = Repeat::daily;
  daily.doneDates = {kToday};
  plan.actions = {weekly, daily};
  MeDo open;
  open.id = "d-open";
  open.item = "Renew my gym card";
  open.motivation = "\xC2\xA0";  // blank once trimmed
  MeDo done;
  done.id = "d-done";
  done.item = "Pay the rent";
  done.done = true;
  done.motivation = "A roof";
  plan.meDos = {open, done};
  // The test expects these two entries to total "1,201 points".
  plan.points = {{"p1", "Check-in", 1200, 0, {}}, {"p2", "Check-in", 1, 0, {}}};
  Proposal waiting;
  waiting.state = ProposalState::waiting;
  // Two waiting proposals give the focus line "2 proposals".
  plan.proposals = {waiting, waiting};
  return plan;
}

TEST(BuildHome, HeadingProfileAndTilesOfASmallPlan) {
  Scored small(smallPlan());
  const HomeView home = buildHome(small.plan, small.index, kToday, {});
  EXPECT_EQ(home.date, "Wednesday, Dec 16");
  EXPECT_EQ(home.greeting, "Hello, \xC3\xA9mile");
  EXPECT_TRUE(home.hasActiveGoal);
  EXPECT_EQ(home.profile.name, "\xC3\xA9mile");
  EXPECT_EQ(home.profile.initial, "\xC3\x89");  // as the rail's avatar
  EXPECT_EQ(home.profile.points, "1,201 points");
  EXPECT_EQ(home.profile.mission, "Live well");
  EXPECT_EQ(home.focus.proposals, "2 proposals");

  // A tile is an invitation unless an active goal is in it, its own or through alsoIn.
  std::vector<bool> empty;
  for (const HomeScorecard& card : home.scorecards) empty.push_back(card.empty);
  // walk fills healthy and, through alsoIn, money; call fills people. read is a later goal, so A
  // Better Me is the only empty tile.
  EXPECT_EQ(empty, (std::vector<bool>{false, false, false, true}));
  EXPECT_EQ(home.scorecards[3].setUp, "Set up A Better Me");
  EXPECT_EQ(home.scorecards[0].sparkLabel, "Healthy Me, last 12 weeks");

  // The later goal is in no section.
  ASSERT_EQ(home.focus.goals.size(), 2u);
  EXPECT_EQ(home.focus.goals[0].why, "To keep up with my kids");
  // Two due measures, because m-read belongs to the later goal.
  ASSERT_EQ(home.inAction.due.size(), 2u);
  EXPECT_EQ(home.inAction.due[0].measureId, "m-walk");
}

TEST(BuildHome, DailyHabitsComeFirstAndAWeeklyOneSaysWhenItWasDone) {
  Scored small(smallPlan());
  const HomeView home = buildHome(small.plan, small.index, kToday, {});
  ASSERT_EQ(home.inAction.habits.size(), 2u);
  EXPECT_EQ(home.inAction.habits[0].actionId, "a-daily");
  EXPECT_EQ(home.inAction.habits[0].rhythm, "Every day");
  // The daily habit was done on kToday; the weekly one was done on Monday the 14th, in the same
  // week and before Wednesday.
  EXPECT_TRUE(home.inAction.habits[0].done);
  EXPECT_EQ(home.inAction.habits[1].rhythm, "Every week, done Monday");
  EXPECT_TRUE(home.inAction.habits[1].done);
}

TEST(BuildHome, AMeDoTickedOnThisVisitKeepsItsRow) {
  Scored small(smallPlan());
  const HomeView before = buildHome(small.plan, small.index, kToday, {});
  // d-done is already done, so only d-open gets a row.
  ASSERT_EQ(before.toDo.items.size(), 1u);
  EXPECT_EQ(before.toDo.items[0].meDoId, "d-open");
  EXPECT_EQ(before.toDo.items[0].motivation, std::nullopt);  // blank once trimmed
  EXPECT_TRUE(before.toDo.any);
  EXPECT_EQ(before.toDo.add, "Add a Me Do");

  // Once ticked, d-done ranks as open and keeps a row, second here, while its done flag still
  // comes from the plan.
  const HomeView ticked = buildHome(small.plan, small.index, kToday, {{"d-done"}});
  ASSERT_EQ(ticked.toDo.items.size(), 2u);
  const HomeToDo& row = ticked.toDo.items[1];
  EXPECT_EQ(row.meDoId, "d-done");
  EXPECT_TRUE(row.done);  // still shown as done
  EXPECT_EQ(row.motivation, "A roof");
}

TEST(BuildHome, AnEmptyPlanWelcomes) {
  // An empty plan checks the fallback wording and defaults of every section.
  Scored empty{Plan{}};
  const HomeView home = buildHome(empty.plan, empty.index, kToday, {});
  EXPECT_EQ(home.greeting, "Welcome to Lumaro");
  EXPECT_FALSE(home.hasActiveGoal);
  EXPECT_EQ(home.profile.name, "My plan");
  EXPECT_EQ(home.profile.initial, "M");
  EXPECT_EQ(home.profile.points, "0 points");
  EXPECT_FALSE(home.toDo.any);
  EXPECT_EQ(home.toDo.add, "Add your first Me Do");
  EXPECT_EQ(home.inAction.streak, "Check in today to start a streak.");
  EXPECT_EQ(home.inAction.goalStreak, std::nullopt);
  EXPECT_EQ(home.focus.proposals, std::nullopt);
  EXPECT_EQ(home.sparkFloor, 0);
  EXPECT_EQ(home.balance.line, std::nullopt);
}

}  // namespace
}  // namespace lumaro
