/*
 * Tests the This week part of the Me Dos page by building plans with the helpers below and reading
 * the week out of buildMeDos. thisWeek first runs each plan through the fixture's Scored wrapper,
 * so the ranking behind carried and any-time lines sees scored goals. The cases cover several
 * things: the Monday-to-Sunday grid across time zones, where open Me Dos fall outside the grid,
 * the order within a day, habits and tasks on their days, the scorecard filter together with goal
 * states, and the empty state.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

#include "scoring/calendar.h"
#include "views/me_dos.h"
#include "views/view_fixture.h"

namespace lumaro {
namespace {

using namespace views_fixture;

constexpr const char* kToday = "2026-12-16";  // a Wednesday; the week runs Dec 14 to Dec 20

// Builds an open Me Do whose item is "Item " plus the id, with priority 5 unless given; with no
// due date it belongs to Any time.
MeDo meDo(std::string id, std::optional<DateKey> due = std::nullopt, double priority = 5) {
  MeDo d;
  d.id = std::move(id);
  d.item = "Item " + d.id;
  d.due = std::move(due);
  d.priority = priority;
  return d;
}

// Builds a Me Action of the given kind for goalId; repeat stays unset unless given, and order
// ranks actions of one goal after the goal id.
MeAction action(std::string id, std::string goalId, ActionKind kind, std::optional<Repeat> repeat = std::nullopt,
                std::optional<DateKey> due = std::nullopt, double order = 0) {
  MeAction a;
  a.id = std::move(id);
  a.goalId = std::move(goalId);
  a.text = "Do " + a.id;
  a.kind = kind;
  a.repeat = repeat;
  a.dueDate = std::move(due);
  a.order = order;
  return a;
}

// Builds the whole page with no ticked places and keeps only the week, so today and the scorecard
// filter are the only inputs a test varies.
MeDoWeek thisWeek(const Plan& plan, const DateKey& today = kToday, std::optional<ScorecardId> filter = {}) {
  Scored s(plan);
  MeDosArgs args;
  args.filter = filter;
  return buildMeDos(s.plan, s.index, today, args).week;
}

// Reduces lines to their ids in order, so a whole day or list compares in one EXPECT_EQ.
std::vector<std::string> ids(const std::vector<MeDoLine>& lines) {
  std::vector<std::string> out;
  for (const MeDoLine& line : lines) out.push_back(line.meDoId);
  return out;
}

std::vector<std::string> ids(const std::vector<ActionLine>& lines) {
  std::vector<std::string> out;
  for (const ActionLine& line : lines) out.push_back(line.actionId);
  return out;
}

TEST(MeDoWeek, SevenDaysFromMondayAcrossMonthEndsAndDaylightChanges) {
  // Days are civil dates: a daylight-saving change in the week moves nothing,
  // in any zone the page may run in.
  const struct {
    const char* today;
    const char* zone;
    const char* monday;
    const char* sunday;
    const char* sundayLabel;
  } cases[] = {
      {"2026-12-16", "UTC", "2026-12-14", "2026-12-20", "Sunday, Dec 20"},
      // October's end and the end of summer time in New York on Sunday Nov 1.
      {"2026-10-29", "America/New_York", "2026-10-26", "2026-11-01", "Sunday, Nov 1"},
      // Summer time starts in Europe on Sunday Mar 29; the week ends the day after.
      {"2026-03-30", "Europe/Berlin", "2026-03-30", "2026-04-05", "Sunday, Apr 5"},
      {"2026-03-29", "Europe/Berlin", "2026-03-23", "2026-03-29", "Sunday, Mar 29"},
      // A year's end: the week runs into January.
      {"2026-12-31", "Australia/Sydney", "2026-12-28", "2027-01-03", "Sunday, Jan 3"},
  };
  for (const auto& c : cases) {
    // Saves TZ before changing it so the loop can put it back; the getenv pointer is copied at
    // once because a later setenv may invalidate it.
    const std::optional<std::string> previous = std::getenv("TZ") ? std::optional<std::string>(std::getenv("TZ")) : std::nullopt;
    setenv("TZ", c.zone, 1);
    // tzset makes the C library reread TZ, so any local-time conversion inside buildMeDos uses
    // this case's zone.
    tzset();
    Plan plan;
    plan.meDos = {meDo("sun", c.sunday)};
    const MeDoWeek week = thisWeek(plan, c.today);
    ASSERT_EQ(week.days.size(), 7u) << c.today;
    EXPECT_EQ(week.days.front().day, c.monday) << c.today;
    EXPECT_EQ(week.days.front().weekday, "Monday") << c.today;
    EXPECT_EQ(week.days.back().day, c.sunday) << c.today;
    EXPECT_EQ(week.days.back().label, c.sundayLabel) << c.today;
    // The Me Do due on the case's Sunday must land in the last day, so the grid's day keys match
    // due dates exactly in every zone.
    EXPECT_EQ(ids(week.days.back().meDos), std::vector<std::string>{"sun"}) << c.today;
    int todays = 0;
    for (std::size_t i = 0; i < week.days.size(); ++i) {
      // Each day must be the previous one plus one by addDays, so no day is skipped or repeated
      // where clocks change; in the Mar 29 Berlin case today is the Sunday, so the grid starts Mar
      // 23 and today is its last day.
      if (i > 0) EXPECT_EQ(week.days[i].day, addDays(week.days[i - 1].day, 1)) << c.today;
      todays += week.days[i].today ? 1 : 0;
    }
    EXPECT_EQ(todays, 1) << c.today;
    // Restoring inside the loop gives each case only its own zone and leaves TZ as the test found
    // it.
    if (previous) setenv("TZ", previous->c_str(), 1);
    else unsetenv("TZ");
    tzset();
  }
}

TEST(MeDoWeek, CarriedOverAndNoSetDayTakeOpenMeDosOutsideTheGrid) {
  Plan plan;
  plan.goals = {goal("g1")};
  MeDo lastFriday = meDo("friday", "2026-12-11");
  lastFriday.goalId = "g1";
  MeDo sunday = meDo("sunday", "2026-12-13", 9);  // the day before this week
  MeDo doneEarlier = meDo("doneEarlier", "2026-12-01");
  doneEarlier.done = true;
  MeDo monday = meDo("monday", "2026-12-14");
  MeDo nextWeek = meDo("next", "2026-12-21");
  MeDo anyLow = meDo("anyLow", {}, 2);
  MeDo anyHigh = meDo("anyHigh", {}, 8);
  anyHigh.scorecards = {ScorecardId::people, ScorecardId::money};
  MeDo anyDone = meDo("anyDone");
  anyDone.done = true;
  plan.meDos = {lastFriday, sunday, doneEarlier, monday, nextWeek, anyLow, anyHigh, anyDone};
  // With today Wednesday Dec 16 the grid runs Dec 14 to 20. friday and sunday are open and dated
  // before it, so they are carried, while doneEarlier stays out. The undated anyHigh and anyLow go
  // to Any time, while the done anyDone stays out.
  const MeDoWeek week = thisWeek(plan);

  // In ranked order: the higher priority first, both being overdue.
  EXPECT_EQ(ids(week.carried), (std::vector<std::string>{"sunday", "friday"}));
  // A carried line's detail joins its due day, priority and goal name with " · "; the name "Goal
  // g1" comes from the fixture's goal("g1").
  EXPECT_EQ(week.carried[1].detail, "Due Dec 11 · Priority 5 · Goal g1");
  EXPECT_EQ(ids(week.anyTime), (std::vector<std::string>{"anyHigh", "anyLow"}));
  // An undated line has no due part; its scorecard names follow the priority, joined by ", " in
  // the Me Do's own order, people before money.
  EXPECT_EQ(week.anyTime[0].detail, "Priority 8 · Me and People, Money and Me");
  EXPECT_EQ(week.anyTime[1].detail, "Priority 2");
  EXPECT_EQ(ids(week.days[0].meDos), std::vector<std::string>{"monday"});
  // A carried Me Do shows only above the grid, never again inside a day.
  for (const WeekDay& day : week.days)
    for (const MeDoLine& line : day.meDos) EXPECT_NE(line.meDoId, "friday") << day.day;
}

TEST(MeDoWeek, ADaysMeDosOpenFirstThenHighestPriority) {
  Plan plan;
  MeDo doneHigh = meDo("doneHigh", "2026-12-17", 10);
  doneHigh.done = true;
  plan.meDos = {meDo("low", "2026-12-17", 2), doneHigh, meDo("high", "2026-12-17", 7), meDo("mid", "2026-12-17", 5)};
  const MeDoWeek week = thisWeek(plan);
  // days[3] is Thursday Dec 17. The open ones descend 7, 5, 2, and the done one comes last despite
  // its priority of 10.
  EXPECT_EQ(ids(week.days[3].meDos), (std::vector<std::string>{"high", "mid", "low", "doneHigh"}));
  // Inside the grid the detail has no due part, and with no goal it is the priority alone.
  EXPECT_EQ(week.days[3].meDos[0].detail, "Priority 7");
}

TEST(MeDoWeek, HabitsAndTasksOnTheirDays) {
  Plan plan;
  plan.goals = {goal("g2"), goal("g1", ScorecardId::money)};
  MeAction daily = action("daily", "g2", ActionKind::habit, Repeat::daily);
  daily.doneDates = {"2026-12-15"};
  MeAction unset = action("unset", "g1", ActionKind::habit, std::nullopt, std::nullopt, 2);  // daily unless weekly
  MeAction weekly = action("weekly", "g1", ActionKind::habit, Repeat::weekly);
  weekly.doneDates = {"2026-12-14"};
  MeAction weeklyOpen = action("weeklyOpen", "g2", ActionKind::habit, Repeat::weekly);
  weeklyOpen.doneDates = {"2026-12-13"};  // last week's Sunday counts for nothing now
  MeAction task = action("task", "g1", ActionKind::task, std::nullopt, "2026-12-15");
  task.done = true;
  MeAction lateTask = action("late", "g1", ActionKind::task, std::nullopt, "2026-12-21");
  plan.actions = {daily, unset, weekly, weeklyOpen, task, lateTask};
  // Tuesday Dec 15 holds the done task, and daily was ticked that day. weekly was ticked this
  // Monday, weeklyOpen only last Sunday. The late task falls on next Monday, outside the grid.
  const MeDoWeek week = thisWeek(plan);

  // By goal id, then order: g1's before g2's.
  EXPECT_EQ(ids(week.days[0].actions), (std::vector<std::string>{"unset", "daily"}));
  // Tuesday lists the task before the habits; the task and daily are done, which gives its
  // progress of two of three.
  EXPECT_EQ(ids(week.days[1].actions), (std::vector<std::string>{"task", "unset", "daily"}));
  const ActionLine& tuesdayHabit = week.days[1].actions[2];
  EXPECT_TRUE(tuesdayHabit.done);
  EXPECT_EQ(tuesdayHabit.tickDay, "2026-12-15");
  EXPECT_EQ(week.days[1].actions[0].tickDay, kToday);  // a task's tick is today's
  EXPECT_EQ(week.days[1].progress, "2 of 3 done");
  // A past day with items carries progress: Monday has the two habits, neither ticked.
  EXPECT_EQ(week.days[0].progress, "0 of 2 done");
  EXPECT_FALSE(week.days[2].progress);  // today
  // Every day lists daily last. Days after today (index 2) are locked and have no tickDay, while
  // today and the past days keep one to record a tick.
  for (std::size_t i = 0; i < 7; ++i) {
    const ActionLine& habit = week.days[i].actions.back();
    EXPECT_EQ(habit.actionId, "daily");
    EXPECT_EQ(habit.locked, i > 2) << i;
    EXPECT_EQ(habit.tickDay.has_value(), i <= 2) << i;
  }
  // Weekly habits sit outside the days, ordered by goal id: g1's weekly before g2's weeklyOpen.
  ASSERT_EQ(ids(week.weekly), (std::vector<std::string>{"weekly", "weeklyOpen"}));
  EXPECT_TRUE(week.weekly[0].done);
  EXPECT_EQ(week.weekly[0].tickDay, "2026-12-14");  // unticking takes Monday's date away
  // weeklyOpen's only tick is before this Monday, so it is open and a tick now would record today.
  EXPECT_FALSE(week.weekly[1].done);
  EXPECT_EQ(week.weekly[1].tickDay, kToday);
}

TEST(MeDoWeek, TheFilterAndTheGoalsStateChooseTheActions) {
  Plan plan;
  Goal also = goal("also", ScorecardId::healthy);
  also.alsoIn = {ScorecardId::people};
  // also belongs to healthy and is also in people; later's goal is not active; orphan names a goal
  // the plan lacks.
  plan.goals = {goal("money", ScorecardId::money), also, goal("later", ScorecardId::people, 1, GoalState::later)};
  plan.actions = {action("m", "money", ActionKind::habit), action("a", "also", ActionKind::habit),
                  action("l", "later", ActionKind::habit), action("orphan", "nope", ActionKind::habit)};
  MeDo people = meDo("people", "2026-12-16");
  people.scorecards = {ScorecardId::people};
  plan.meDos = {people, meDo("plain", "2026-12-16")};
  const struct {
    std::optional<ScorecardId> filter;
    std::vector<std::string> actions;
    std::vector<std::string> meDos;
  } cases[] = {
      {std::nullopt, {"a", "m"}, {"people", "plain"}},
      {ScorecardId::people, {"a"}, {"people"}},
      {ScorecardId::money, {"m"}, {}},
  };
  // Each case reads only today's column, days[2]. Without a filter the actions come by goal id,
  // also before money, while l and orphan never appear. plain holds no scorecard, so it shows only
  // without a filter.
  for (const auto& c : cases) {
    const MeDoWeek week = thisWeek(plan, kToday, c.filter);
    EXPECT_EQ(ids(week.days[2].actions), c.actions);
    EXPECT_EQ(ids(week.days[2].meDos), c.meDos);
  }
}

TEST(MeDoWeek, EmptyOnlyWithNothingAtAllAndNoFilter) {
  Plan plan;
  plan.goals = {goal("g")};
  plan.actions = {action("t", "g", ActionKind::task, std::nullopt, "2026-12-28")};  // next week's task
  // The only item is a task due next week, so this week has nothing and the page gives the empty
  // state.
  EXPECT_TRUE(thisWeek(plan).empty);
  // Under a filter the empty state never shows, even with nothing to list.
  EXPECT_FALSE(thisWeek(plan, kToday, ScorecardId::money).empty);
  for (const WeekDay& day : thisWeek(plan).days) {
    EXPECT_TRUE(day.nothing);
    EXPECT_FALSE(day.progress);
  }
  // A weekly habit of an active goal is enough to leave the empty state, though it sits in the
  // weekly list rather than a day.
  plan.actions.push_back(action("w", "g", ActionKind::habit, Repeat::weekly));
  EXPECT_FALSE(thisWeek(plan).empty);
  Plan withMeDo;
  // An undated Me Do with no goals or actions also counts.
  withMeDo.meDos = {meDo("d")};
  EXPECT_FALSE(thisWeek(withMeDo).empty);
}

}  // namespace
}  // namespace lumaro
