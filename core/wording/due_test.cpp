/*
 * Tests the due-today rules, the Me Do ranking, the behind-goal set and the reason labels, each as
 * a table of named cases whose name is printed on failure. rhythmGoal builds a plan of exactly one
 * goal "g" and one measure "m" plus the given check-ins, so tests read goals[0] and measures[0].
 * meDo fills only the fields ranking reads, and ranking flattens a result into "id:urgency:reason"
 * text, so one string comparison checks order, whole urgency and reason together.
 */
#include "wording/due.h"

#include <gtest/gtest.h>

#include "scoring/plan_fixture.h"

namespace lumaro {
namespace {

using fixture::checkIn;
using fixture::goal;
using fixture::measure;
using fixture::Scored;
using K = MeasureKind;

// Monday 2024-02-12 starts the week; the goal started long before.
Scored rhythmGoal(Rhythm rhythm, std::vector<CheckIn> checkIns, K kind = K::howOften,
                  GoalState state = GoalState::active, DateKey start = "2024-01-01") {
  // The goal runs to 2024-06-30, so every reference day in these tests falls before its end, and
  // only the start date, state and rhythm vary.
  Goal g = goal("g", ScorecardId::healthy, 1, std::move(start), "2024-06-30");
  g.rhythm = rhythm;
  g.state = state;
  return Scored({g}, {measure("m", "g", kind, 4)}, std::move(checkIns));
}

// The week under test runs Monday 2024-02-12 to Sunday 2024-02-18. Two taps on one day cover a
// single day of a twice-weekly rhythm, a check-in dated after the reference day is not counted
// yet, and 2024-02-19 starts a new week with nothing covered.
TEST(CheckInDue, TheRhythmDecidesHowManyDaysOfTheWeekWantACheckIn) {
  const struct {
    const char* what;
    Rhythm rhythm;
    std::vector<CheckIn> checkIns;
    DateKey ref;
    bool due;
  } cases[] = {
      {"twice a week, one day done", Rhythm::twiceWeekly, {checkIn("m", "2024-02-12", 1)},
       "2024-02-14", true},
      {"twice a week, two days done", Rhythm::twiceWeekly,
       {checkIn("m", "2024-02-12", 1), checkIn("m", "2024-02-13", 1)}, "2024-02-15", false},
      {"twice a week, two taps on one day", Rhythm::twiceWeekly,
       {checkIn("m", "2024-02-12", 1), checkIn("m", "2024-02-12", 1)}, "2024-02-14", true},
      {"twice a week, a new week", Rhythm::twiceWeekly,
       {checkIn("m", "2024-02-12", 1), checkIn("m", "2024-02-13", 1)}, "2024-02-19", true},
      {"weekly, done on Monday", Rhythm::weekly, {checkIn("m", "2024-02-12", 1)}, "2024-02-18",
       false},
      {"weekly, only last week", Rhythm::weekly, {checkIn("m", "2024-02-11", 1)}, "2024-02-12",
       true},
      {"weekly, a check-in later this week does not count yet", Rhythm::weekly,
       {checkIn("m", "2024-02-16", 1)}, "2024-02-14", true},
      {"daily, done yesterday", Rhythm::daily, {checkIn("m", "2024-02-13", 1)}, "2024-02-14", true},
      {"daily, done today", Rhythm::daily, {checkIn("m", "2024-02-14", 1)}, "2024-02-14", false},
      {"weekly, nothing yet", Rhythm::weekly, {}, "2024-02-14", true},
  };
  for (const auto& c : cases) {
    const Scored plan = rhythmGoal(c.rhythm, c.checkIns);
    // Each case builds its own plan, so check-ins never leak from one case into the next.
    EXPECT_EQ(checkInDue(plan.index, plan.measures[0], plan.goals[0], c.ref), c.due) << c.what;
  }
}

// Apart from the one thing each case changes (state, a start after the reference day, or a
// done-or-not kind), every goal is daily with no check-ins, so any true here comes from that
// change being ignored.
TEST(CheckInDue, NeverForGoalsNotUnderWayOrOneTimeThings) {
  const struct {
    const char* what;
    Scored plan;
  } cases[] = {
      {"a goal for later", rhythmGoal(Rhythm::daily, {}, K::howOften, GoalState::later)},
      {"a goal done", rhythmGoal(Rhythm::daily, {}, K::howOften, GoalState::done)},
      {"a goal that starts tomorrow",
       rhythmGoal(Rhythm::daily, {}, K::howOften, GoalState::active, "2024-02-15")},
      {"a done-or-not", rhythmGoal(Rhythm::daily, {}, K::doneOrNot)},
  };
  for (const auto& c : cases)
    EXPECT_FALSE(checkInDue(c.plan.index, c.plan.measures[0], c.plan.goals[0], "2024-02-14"))
        << c.what;
}

// With the reference day a Wednesday, a weekly habit done on the coming Sunday still counts while
// last Sunday does not. A task with a weekly repeat keeps the one-day rule, because only the habit
// kind gets the whole week.
TEST(ActionDoneNow, AWeeklyHabitCountsForTheWholeWeekOthersForTheDay) {
  const auto action = [](ActionKind kind, std::optional<Repeat> repeat, std::vector<DateKey> done) {
    MeAction a;
    a.kind = kind;
    a.repeat = repeat;
    a.doneDates = std::move(done);
    return a;
  };
  const DateKey ref = "2024-02-14";
  const struct {
    const char* what;
    MeAction action;
    bool done;
  } cases[] = {
      {"weekly habit done Monday", action(ActionKind::habit, Repeat::weekly, {"2024-02-12"}), true},
      {"weekly habit done Sunday", action(ActionKind::habit, Repeat::weekly, {"2024-02-18"}), true},
      {"weekly habit done last Sunday", action(ActionKind::habit, Repeat::weekly, {"2024-02-11"}),
       false},
      {"daily habit done yesterday", action(ActionKind::habit, Repeat::daily, {"2024-02-13"}), false},
      {"daily habit done today", action(ActionKind::habit, Repeat::daily, {"2024-02-14"}), true},
      {"task done today", action(ActionKind::task, std::nullopt, {"2024-02-14"}), true},
      {"task with a weekly repeat done Monday",
       action(ActionKind::task, Repeat::weekly, {"2024-02-12"}), false},
  };
  for (const auto& c : cases) EXPECT_EQ(actionDoneNow(c.action, ref), c.done) << c.what;
}

// No goal and a creation time of 0 by default, so equal-urgency cases fall through to the due-date
// and creation tiebreaks.
MeDo meDo(std::string id, double priority, std::optional<DateKey> due,
          std::optional<std::string> goalId = std::nullopt, Time createdAt = 0) {
  MeDo m;
  m.id = std::move(id);
  m.priority = priority;
  m.due = std::move(due);
  m.goalId = std::move(goalId);
  m.createdAt = createdAt;
  return m;
}

// The cast truncates urgency to its whole part, and "-" stands for a Me Do that has no reason.
std::string ranking(const std::vector<RankedMeDo>& ranked) {
  std::string text;
  for (const RankedMeDo& r : ranked) {
    if (!text.empty()) text += " ";
    text += r.meDo->id + ":" + std::to_string(static_cast<int>(r.urgency)) + ":" +
            std::string(r.reason ? nameOf(*r.reason) : "-");
  }
  return text;
}

// Without a near date or a behind goal, urgency here is twice the priority (5 gives 10, 9 gives
// 18, 2 gives 4), so a due date one day off lifts priority 3 to 19 and past priority 5. Overdue
// wins over helping a behind goal as the reason, and priority 5 earns no high-priority reason
// while 8 and 9 do. "early" and "late" tie at 10 and are then ordered by creation time.
TEST(RankMeDos, MostUrgentFirstWithTheReason) {
  const DateKey ref = "2024-02-14";
  const std::set<std::string> behind = {"gBehind"};
  const struct {
    const char* what;
    std::vector<MeDo> meDos;
    const char* ranking;
  } cases[] = {
      {"a near due date beats a higher priority",
       {meDo("a", 5, std::nullopt), meDo("b", 3, "2024-02-15")}, "b:19:dueSoon a:10:-"},
      {"overdue outranks helping a behind goal",
       {meDo("a", 5, "2024-02-10", "gBehind"), meDo("b", 5, "2024-02-16", "gBehind")},
       "a:40:overdue b:28:helpsBehindGoal"},
      {"due today", {meDo("a", 1, "2024-02-14")}, "a:16:dueToday"},
      {"high priority only without a near date",
       {meDo("a", 8, "2024-03-30"), meDo("b", 9, std::nullopt)}, "b:18:highPriority a:16:highPriority"},
      {"no reason far off and low", {meDo("a", 2, "2024-03-30")}, "a:4:-"},
      {"ties by due date, a missing one last, then by creation",
       {meDo("late", 5, std::nullopt, std::nullopt, 1), meDo("early", 5, std::nullopt, std::nullopt, 0),
        meDo("dated", 2, "2024-03-30")},
       "early:10:- late:10:- dated:4:-"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ranking(rankMeDos(c.meDos, behind, ref)), c.ranking) << c.what;
  }
}

// A done Me Do is dropped from the result entirely, not ranked with a low urgency.
TEST(RankMeDos, DoneMeDosAreLeftOut) {
  std::vector<MeDo> meDos = {meDo("a", 5, std::nullopt), meDo("b", 5, std::nullopt)};
  meDos[0].done = true;
  EXPECT_EQ(ranking(rankMeDos(meDos, {}, "2024-02-14")), "b:10:-");
}

// "active" ended on 2024-02-11 with its one-time thing undone, so three days later it is behind;
// "later" has the same dates but is not active, and "running" has not reached its end, so neither
// is listed.
TEST(BehindGoalIds, OnlyActiveGoalsWhosePaceIsBehind) {
  // A one-time thing not done three days after its end is behind.
  std::vector<Goal> goals = {goal("active", ScorecardId::healthy, 1, "2024-01-01", "2024-02-11"),
                             goal("later", ScorecardId::healthy, 2, "2024-01-01", "2024-02-11"),
                             goal("running", ScorecardId::healthy, 3, "2024-01-01", "2024-06-30")};
  goals[1].state = GoalState::later;
  const Scored plan(goals,
                    {measure("m1", "active", K::doneOrNot, 1), measure("m2", "later", K::doneOrNot, 1),
                     measure("m3", "running", K::doneOrNot, 1)},
                    {});
  EXPECT_EQ(behindGoalIds(plan.index, "2024-02-14"), std::set<std::string>{"active"});
}

// These exact words are what the app shows, so any change in wording has to change here too.
TEST(DueReasonLabel, EveryReasonHasItsWords) {
  EXPECT_EQ(dueReasonLabel(DueReason::overdue), "Overdue");
  EXPECT_EQ(dueReasonLabel(DueReason::dueToday), "Due today");
  EXPECT_EQ(dueReasonLabel(DueReason::dueSoon), "Due soon");
  EXPECT_EQ(dueReasonLabel(DueReason::helpsBehindGoal), "Helps a goal that is behind");
  EXPECT_EQ(dueReasonLabel(DueReason::highPriority), "High priority");
}

}  // namespace
}  // namespace lumaro
