/*
 * Exercises the goal page's view builders against small hand-made plans, with today fixed on a
 * Wednesday so that last week and this week fall on known dates. Each test builds a Plan with the
 * fixture helpers; oneGoal covers the common case of one goal with one measure. viewOf scores that
 * plan with Scored and passes Scored's own plan and index to buildGoal. Most tests check the exact
 * words and numbers that one page section carries, from the pace card, charts and calendar to Me
 * Actions, ideas, connections, journal and dialogs. The last two tests compare goalWhy's breakdown
 * with goalWeekScore for the same week.
 */
#include "views/goal.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>

#include "content/topics.h"
#include "scoring/calendar.h"
#include "scoring/week_scores.h"
#include "views/view_fixture.h"

namespace lumaro {
namespace {

using namespace views_fixture;

// Every viewOf defaults to this day, so this week runs from Monday Dec 14. Check-ins dated Dec 14
// or 15 count only toward this week's "so far".
constexpr const char* kToday = "2026-12-16";  // a Wednesday; last week ran Dec 7 to Dec 13

// One goal "g" with one measure "m" and the check-ins given.
Plan oneGoal(Measure m, std::vector<CheckIn> checkIns, Goal g = goal("g")) {
  // The goal defaults to goal("g"), so the measure must name "g" as its goal to belong to it.
  Plan plan;
  plan.goals = {std::move(g)};
  plan.measures = {std::move(m)};
  plan.checkIns = std::move(checkIns);
  return plan;
}

// buildGoal receives scored.plan, not the argument, so it reads the same plan the index was built
// from.
GoalView viewOf(const Plan& plan, const std::string& goalId = "g", const DateKey& today = kToday) {
  Scored scored{plan};
  return buildGoal(scored.plan, scored.index, today, {goalId});
}

TEST(GoalView, AGoalNotInThePlanIsNotFound) {
  // An id that is not in the plan gives found false but still echoes the id that was asked for.
  const GoalView view = viewOf(oneGoal(measure("m", "g"), {}), "gone");
  EXPECT_FALSE(view.found);
  EXPECT_EQ(view.goalId, "gone");
}

TEST(GoalView, PaceCardSaysWhereTheGoalStands) {
  Goal later = goal("g", ScorecardId::healthy, 1, GoalState::later);
  Goal done = goal("g", ScorecardId::healthy, 1, GoalState::done);
  // A number on the move over 56 days, started 28 days ago: half the time gone.
  Goal moving = goal("g", ScorecardId::healthy, 1, GoalState::active, "2026-11-18");
  moving.endDate = "2027-01-13";
  Measure weight = measure("m", "g", MeasureKind::moveNumber, 80, Period::week, "kg");
  // With a start of 90 and a target of 80, the last case's reading of 87.5 is 2.5 of 10 kg, 25% of
  // the way. 25% of the 56 days is 14 days, against the 28 days gone, so the goal is 14 days
  // behind.
  weight.start = 90;
  // The default measure, as these tests show, asks for 4 days a week, so one check-in in a week is
  // 25%. That explains the second case's "so far" and the third case's weeks under 70%. A howOften
  // target of 1 makes one check-in a full week.
  const struct {
    const char* name;
    Plan plan;
    std::string headline;
    std::optional<std::string> detail;
    bool showStatus;
    std::optional<std::string> soFar;
  } cases[] = {
      {"no check-in at all", oneGoal(measure("m", "g"), {}), "No check-in yet",
       "Your first full week of check-ins sets the pace.", false, std::nullopt},
      {"only this week so far", oneGoal(measure("m", "g"), {checkIn("m", "2026-12-14")}),
       "Your first week is under way", "Your first full week of check-ins sets the pace.", true,
       "25% so far this week"},
      {"two weeks under Good", oneGoal(measure("m", "g"), {checkIn("m", "2026-11-30"), checkIn("m", "2026-12-07")}),
       "The last two weeks came in under 70%", "One small change now can bring it back.", true, std::nullopt},
      {"two good weeks", oneGoal(measure("m", "g", MeasureKind::howOften, 1), {checkIn("m", "2026-11-30"), checkIn("m", "2026-12-07")}),
       "On pace", "Good or better for 2 weeks in a row.", true, std::nullopt},
      {"last week missed after a good one",
       oneGoal(measure("m", "g", MeasureKind::howOften, 1), {checkIn("m", "2026-11-30")}), "No check-in yet",
       "Last week has no check-in, so there is no pace to show. A check-in this week picks it up again.", false,
       std::nullopt},
      {"a quarter of the way at half time", oneGoal(weight, {checkIn("m", "2026-12-15", 87.5)}, moving),
       "You are 14 days behind pace", "25% of the way there, with 50% of the time gone.", true,
       "25% so far this week"},
      {"in Later", oneGoal(measure("m", "g"), {}, later), "This goal is waiting in Later",
       "Your first full week of check-ins sets the pace.", false, std::nullopt},
      {"done", oneGoal(measure("m", "g"), {}, done), "This goal is done", "This goal is marked as done.", false,
       std::nullopt},
  };
  // Each expectation streams the case name, so a failure shows which row of the table broke.
  for (const auto& c : cases) {
    const GoalView view = viewOf(c.plan);
    EXPECT_EQ(view.pace.headline, c.headline) << c.name;
    EXPECT_EQ(view.pace.detail, c.detail) << c.name;
    EXPECT_EQ(view.pace.showStatus, c.showStatus) << c.name;
    EXPECT_EQ(view.pace.soFar, c.soFar) << c.name;
  }
}

TEST(GoalView, ChangeFromTheWeekBeforeIsLevelOnlyWhenItRoundsToZero) {
  // 2 of 4 days, then 3 of 4: 50% to 75%.
  const GoalView up = viewOf(oneGoal(measure("m", "g"), {checkIn("m", "2026-11-30"), checkIn("m", "2026-12-01"),
                                                          checkIn("m", "2026-12-07"), checkIn("m", "2026-12-08"),
                                                          checkIn("m", "2026-12-09")}));
  ASSERT_TRUE(up.pace.change);
  EXPECT_FALSE(up.pace.change->level);
  // The change words begin with a space and hold no figure themselves, while the level case is a
  // whole sentence.
  EXPECT_EQ(up.pace.change->words, " from the week before");
  // One check-in each week is 25% both times, so the change rounds to zero and reads as level.
  const GoalView level = viewOf(oneGoal(measure("m", "g"), {checkIn("m", "2026-11-30"), checkIn("m", "2026-12-07")}));
  ASSERT_TRUE(level.pace.change);
  EXPECT_TRUE(level.pace.change->level);
  EXPECT_EQ(level.pace.change->words, "Level with the week before");
}

TEST(GoalView, WhereItLivesAndWhetherItMayBecomeActive) {
  Plan plan;
  // Six active goals in the healthy scorecard; "a3" later reads "3 of 6", and together they make
  // the waiting goal's activeFull true.
  for (int i = 1; i <= 6; ++i) plan.goals.push_back(goal("a" + std::to_string(i), ScorecardId::healthy, i));
  Goal waiting = goal("w", ScorecardId::healthy, 9, GoalState::later);
  waiting.alsoIn = {ScorecardId::money, ScorecardId::healthy};
  // The padded area checks trimming: it comes back as "My Body".
  waiting.area = "  My Body ";
  plan.goals.push_back(waiting);
  // goals[2] is "a3", which gets a second scorecard for its also-in line.
  plan.goals[2].alsoIn = {ScorecardId::people};

  const GoalView third = viewOf(plan, "a3");
  EXPECT_EQ(third.where.rank, "3 of 6");
  ASSERT_EQ(third.where.alsoIn.size(), 1u);
  EXPECT_EQ(third.where.alsoIn[0].text, "Also in Me and People");
  EXPECT_FALSE(third.activeFull);
  EXPECT_FALSE(third.notice);

  const GoalView later = viewOf(plan, "w");
  EXPECT_FALSE(later.where.rank);
  EXPECT_EQ(later.where.area, "My Body");
  ASSERT_EQ(later.where.alsoIn.size(), 1u);  // its own scorecard is not "also"
  EXPECT_EQ(later.where.alsoIn[0].text, "Also in Money and Me");
  EXPECT_TRUE(later.activeFull);
  ASSERT_TRUE(later.notice);
  EXPECT_EQ(later.notice->refused, " Six goals are already active in Healthy Me. Move one to Later first.");
  EXPECT_EQ(later.connections.note, "Make this goal active to draw its arrows.");

  // Marking one of the six done leaves five active, so the waiting goal may become active again.
  plan.goals[5].state = GoalState::done;
  EXPECT_FALSE(viewOf(plan, "w").activeFull);
}

TEST(GoalView, PaceLineRunsFromTheStartToTheTargetAndStaysThere) {
  // 56 days from Sunday Oct 11 to Sunday Dec 6, from 90 to 80 kg.
  Goal g = goal("g", ScorecardId::healthy, 1, GoalState::active, "2026-10-11");
  g.endDate = "2026-12-06";
  Measure m = measure("m", "g", MeasureKind::moveNumber, 80, Period::week, "kg");
  m.start = 90;
  EXPECT_EQ(paceValue(m, g, "2026-09-28"), std::nullopt);
  // The expected values fit reading each week at its Sunday end. The week of Oct 5 ends on the
  // start day, at 90. The week of Nov 2 ends Nov 8, 28 of 56 days in, halfway to 85. The week of
  // Sep 28 ends before the start, so it has no pace.
  EXPECT_EQ(paceValue(m, g, "2026-10-05"), 90);
  EXPECT_EQ(paceValue(m, g, "2026-11-02"), 85);
  EXPECT_EQ(paceValue(m, g, "2026-11-30"), 80);
  // Past the end the line holds at the target instead of running on below 80.
  EXPECT_EQ(paceValue(m, g, "2026-12-07"), 80);
  m.start.reset();  // no start: the pace line is the target
  EXPECT_EQ(paceValue(m, g, "2026-10-05"), 80);
}

TEST(GoalView, ChartScalesTakeFourEvenStepsFromTheLadder) {
  Measure reading = measure("m", "g", MeasureKind::moveNumber, 80, Period::week, "kg");
  reading.start = 90;
  // Each case pairs a measure and the values a chart plots with the scale expected. A value list
  // may hold empty entries, as in the first case.
  const struct {
    const char* name;
    Measure measure;
    std::vector<std::optional<double>> values;
    ChartScale scale;
  } cases[] = {
      {"whole days a week", measure("m", "g", MeasureKind::howOften, 4), {3, std::nullopt, 5}, {0, 8}},
      {"steps a day, nothing yet", measure("m", "g", MeasureKind::howMuch, 7000, Period::day), {}, {0, 8000}},
      {"a small amount, held to six digits", measure("m", "g", MeasureKind::howMuch, 0.5), {}, {0, 0.6}},
      {"nothing to aim for", measure("m", "g", MeasureKind::stayUnder, 0), {}, {0, 4}},
      {"a feeling", measure("m", "g", MeasureKind::howItFeels, 80), {40}, {20, 100}},
      {"a reading between start and target", reading, {86}, {76, 92}},
      {"a reading with a fraction", reading, {85.5}, {76, 92}},
  };
  for (const auto& c : cases) EXPECT_EQ(chartScale(c.measure, c.values), c.scale) << c.name;
}

TEST(GoalView, ChartsListDoingFirstWithTheirWordsAndFormats) {
  Plan plan;
  plan.goals = {goal("g")};
  Measure mood = measure("feel", "g", MeasureKind::howItFeels, 80);
  mood.role = MeasureRole::getting;
  Measure money = measure("save", "g", MeasureKind::howMuch, 100, Period::week, "dollars");
  Measure steps = measure("steps", "g", MeasureKind::howMuch, 7000, Period::day, "steps");
  Measure exam = measure("exam", "g", MeasureKind::doneOrNot, 1, Period::week, "");
  plan.measures = {mood, money, steps, exam};
  // Only steps has a check-in, on Dec 8 inside last week; the other measures stay empty.
  plan.checkIns = {checkIn("steps", "2026-12-08", 7000)};
  const GoalView view = viewOf(plan);

  // The twelve weekly labels end on Dec 7, the last completed week, not on this week.
  ASSERT_EQ(view.progress.labels.size(), 12u);
  EXPECT_EQ(view.progress.labels.back(), "Dec 7");
  // Charts come doing first in plan order (money, steps, exam), with the getting feeling measure
  // last.
  ASSERT_EQ(view.progress.charts.size(), 4u);
  const GoalChart& first = view.progress.charts[0];
  EXPECT_EQ(first.measureId, "save");
  EXPECT_EQ(first.format, ValueFormat::money);
  EXPECT_EQ(first.unit, "");
  EXPECT_TRUE(first.series[0].fill);
  EXPECT_EQ(first.empty, "No check-in yet in these weeks. The line starts with your first full week.");

  const GoalChart& walk = view.progress.charts[1];
  EXPECT_EQ(walk.unit, " steps a day");
  EXPECT_EQ(walk.series[0].tone, "brand");
  EXPECT_EQ(walk.series[0].values.back(), 7000);  // a day's amount, on the days checked in
  EXPECT_FALSE(walk.empty);
  EXPECT_EQ(walk.description, "Measure steps for each of the last 12 weeks, with my target. 7,000 steps per day.");

  // The goal's default end is Mar 1, as the dialog test shows. Dec 16 to Mar 1 is 15 + 31 + 28 + 1
  // = 75 days.
  EXPECT_EQ(view.progress.charts[2].notDone, "Not done yet, 75 days left");
  const GoalChart& feeling = view.progress.charts[3];
  EXPECT_EQ(feeling.measureId, "feel");
  EXPECT_EQ(feeling.format, ValueFormat::feeling);
  EXPECT_EQ(feeling.height, 170);
  EXPECT_EQ(feeling.series[0].tone, "ink");

  // A check-in on the done-or-not measure turns its "not done" line into a dated doneOn.
  plan.checkIns.push_back(checkIn("exam", "2026-12-02"));
  EXPECT_EQ(viewOf(plan).progress.charts[2].doneOn, "Done on Dec 2");
}

TEST(GoalView, CheckInCalendarShowsEightWeeksFromTheLaterOfTheStartAndSevenWeeksAgo) {
  // An old goal starts seven weeks before this week, on Oct 26. A goal started Nov 25 begins with
  // its own week, Nov 23, and runs eight weeks to Jan 17. A goal starting after today still begins
  // with this week, Dec 14.
  const struct {
    const char* name;
    DateKey start;
    std::string from, to, lastKey, firstTitle;
  } cases[] = {
      {"an old goal", "2026-06-01", "Oct 26", "Today", "Still to come", "Oct 26: no check-in"},
      {"a new goal", "2026-11-25", "Nov 23", "Jan 17", "Not started or still to come",
       "Nov 23: before this goal started"},
      {"a goal that starts next month", "2027-01-04", "Dec 14", "Feb 7", "Not started or still to come",
       "Dec 14: before this goal started"},
  };
  for (const auto& c : cases) {
    // All three cases share one check-in on Dec 9 and differ only in the goal's start date.
    const Plan plan = oneGoal(measure("m", "g"), {checkIn("m", "2026-12-09")}, goal("g", ScorecardId::healthy, 1,
                                                                                         GoalState::active, c.start));
    const GoalView view = viewOf(plan);
    ASSERT_TRUE(view.calendar) << c.name;
    const GoalCalendar& calendar = *view.calendar;
    ASSERT_EQ(calendar.weeks.size(), 8u) << c.name;
    EXPECT_EQ(calendar.from, c.from) << c.name;
    EXPECT_EQ(calendar.to, c.to) << c.name;
    EXPECT_EQ(calendar.key.back(), c.lastKey) << c.name;
    EXPECT_EQ(calendar.weeks[0].days[0].title, c.firstTitle) << c.name;
  }

  // Two check-ins on the same day: the description and the fact count one day, while that day's
  // title reads "2 days".
  const GoalView view = viewOf(oneGoal(measure("m", "g"), {checkIn("m", "2026-12-09"), checkIn("m", "2026-12-09")}));
  const GoalCalendar& calendar = *view.calendar;
  EXPECT_EQ(calendar.description, "Check-ins for Measure m over the last 8 weeks: 1 day with a check-in.");
  EXPECT_EQ(calendar.checkInFact, "Once a week. 1 day with a check-in in 8 weeks.");
  // weeks[6] is the week of Dec 7 and days[2] is its Wednesday, Dec 9. weeks[7] is this week,
  // whose days[3] is Thursday, tomorrow.
  const GoalCalendarWeek& week = calendar.weeks[6];
  EXPECT_EQ(week.label, "Week of Dec 7");
  EXPECT_EQ(week.days[2].title, "Dec 9: 2 days");
  EXPECT_EQ(week.days[2].value, 1);
  const GoalCalendarDay& tomorrow = calendar.weeks[7].days[3];
  EXPECT_EQ(tomorrow.title, "Dec 17");
  EXPECT_TRUE(tomorrow.future);
}

TEST(GoalView, CalendarDaysSayWhatEachKindCameTo) {
  Measure reading = measure("m", "g", MeasureKind::moveNumber, 80, Period::week, "kg");
  reading.start = 90;
  // A feeling averages 60 and 80 to 70, shown as 0.7 and titled Good. A reading takes its last
  // value, 85.5. 4 pages against half of 10 gives 0.8. Two checks of 2 glasses sum to 4 of 8,
  // which is 0.5. Against a stay-under target of 0, one soda fills the day at 1.
  const struct {
    const char* name;
    Measure measure;
    std::vector<double> values;
    std::string title;
    std::optional<double> value;
  } cases[] = {
      {"a feeling's mean", measure("m", "g", MeasureKind::howItFeels, 80), {60, 80}, "Dec 9: Good", 0.7},
      {"the last reading", reading, {86, 85.5}, "Dec 9: 85.5 kg", 1},
      {"done", measure("m", "g", MeasureKind::doneOrNot, 1, Period::week, ""), {1}, "Dec 9: done", 1},
      {"not done", measure("m", "g", MeasureKind::doneOrNot, 1, Period::week, ""), {0}, "Dec 9: not done yet", 0},
      {"an amount against half a weekly target", measure("m", "g", MeasureKind::howMuch, 10, Period::week, "pages"),
       {4}, "Dec 9: 4 pages", 0.8},
      {"an amount against a daily target", measure("m", "g", MeasureKind::howMuch, 8, Period::day, "glasses"),
       {2, 2}, "Dec 9: 4 glasses", 0.5},
      {"any amount over nothing", measure("m", "g", MeasureKind::stayUnder, 0, Period::week, "sodas"), {1},
       "Dec 9: 1 soda", 1},
  };
  for (const auto& c : cases) {
    std::vector<CheckIn> checkIns;
    for (std::size_t i = 0; i < c.values.size(); ++i) {
      CheckIn entry = checkIn("m", "2026-12-09", c.values[i]);
      // The index suffix gives each check-in on the same day its own id.
      entry.id += std::to_string(i);
      checkIns.push_back(entry);
    }
    const GoalView view = viewOf(oneGoal(c.measure, checkIns));
    // Every check-in falls on Dec 9, which is days[2] of weeks[6].
    const GoalCalendarDay& day = view.calendar->weeks[6].days[2];
    EXPECT_EQ(day.title, c.title) << c.name;
    ASSERT_EQ(day.value.has_value(), c.value.has_value()) << c.name;
    if (c.value) EXPECT_DOUBLE_EQ(*day.value, *c.value) << c.name;
  }
}

TEST(GoalView, WaysToKnowSayLastWeekAndThisWeek) {
  Plan plan;
  plan.goals = {goal("g")};
  Measure sodas = measure("soda", "g", MeasureKind::stayUnder, 3, Period::week, "sodas");
  sodas.role = MeasureRole::getting;
  Measure exam = measure("exam", "g", MeasureKind::doneOrNot, 1, Period::week, "");
  plan.measures = {sodas, exam};
  // The soda reading moves from 6 to 2 across the two weeks, and the exam is done on Dec 15, the
  // day before today.
  plan.checkIns = {checkIn("soda", "2026-11-30", 6), checkIn("soda", "2026-12-07", 2), checkIn("exam", "2026-12-15")};
  const GoalView view = viewOf(plan);
  EXPECT_EQ(view.ways.lastWeek, "Last week: Dec 7 to Dec 13");
  ASSERT_EQ(view.ways.rows.size(), 2u);

  const GoalWay& done = view.ways.rows[0];
  // The doing exam is listed before soda, the getting measure, though the plan lists soda first.
  EXPECT_EQ(done.measureId, "exam");
  EXPECT_EQ(done.lastTitle, "Where it stands");
  EXPECT_EQ(done.last, "Done");
  EXPECT_FALSE(done.thisWeek);
  EXPECT_FALSE(done.trend);

  const GoalWay& soda = view.ways.rows[1];
  EXPECT_EQ(soda.badge, "score");
  EXPECT_EQ(soda.last, "2 sodas");
  EXPECT_EQ(soda.thisWeek, "No check-in yet this week");
  // Fewer sodas: the number went down and the score went up, which is good.
  ASSERT_TRUE(soda.trend);
  EXPECT_EQ(soda.trend->direction, Trend::down);
  EXPECT_EQ(soda.trend->good, true);

  // Only a this-week soda check-in remains, so soda's view is provisional. The exam, with no
  // check-in, is "notDone".
  plan.checkIns = {checkIn("soda", "2026-12-14", 1)};
  EXPECT_EQ(viewOf(plan).ways.rows[1].badge, "soFar");
  EXPECT_EQ(viewOf(plan).ways.rows[0].badge, "notDone");
}

TEST(GoalView, MeActionsInTheirOrderWithWhatEachLineSays) {
  Plan plan = oneGoal(measure("m", "g"), {});
  // The helper puts every action on goal "g", with the text "Step " plus its id, at the given
  // order.
  const auto action = [](std::string id, ActionKind kind, double order) {
    MeAction a;
    a.id = id;
    a.goalId = "g";
    a.text = "Step " + id;
    a.kind = kind;
    a.order = order;
    return a;
  };
  MeAction daily = action("daily", ActionKind::habit, 1);
  daily.repeat = Repeat::daily;
  daily.doneDates = {kToday};
  MeAction weekly = action("weekly", ActionKind::habit, 2);
  weekly.repeat = Repeat::weekly;
  // A weekly habit done on Monday Dec 14 still reads as done today on Wednesday Dec 16.
  weekly.doneDates = {"2026-12-14"};
  MeAction due = action("due", ActionKind::task, 3);
  due.dueDate = "2026-12-17";
  due.link = "www.example.com/plan";
  MeAction done = action("done", ActionKind::task, 3);
  done.done = true;
  done.doneDates = {"2026-12-14"};
  // "done" ties "due" on order 3, and its createdAt of 5 puts it after "due".
  done.createdAt = 5;
  MeAction once = action("once", ActionKind::task, 0);
  MeAction other = action("other", ActionKind::task, 0);
  // This action belongs to another goal and must not be listed.
  other.goalId = "elsewhere";
  // Plan order differs from the expected order, so the listed order can only come from sorting.
  plan.actions = {done, due, weekly, daily, once, other};

  const GoalView view = viewOf(plan);
  const struct {
    std::string id;
    bool checked;
    std::string line;
    std::string spoken;
  } expected[] = {
      {"once", false, "One time", "Step once: done"},
      {"daily", true, "Every day. Done today", "Step daily: done today"},
      {"weekly", true, "Every week. Done today", "Step weekly: done today"},
      {"due", false, "Due tomorrow", "Step due: done"},
      {"done", true, "Done Dec 14", "Step done: done"},
  };
  ASSERT_EQ(view.actions.size(), std::size(expected));
  for (std::size_t i = 0; i < std::size(expected); ++i) {
    EXPECT_EQ(view.actions[i].actionId, expected[i].id);
    EXPECT_EQ(view.actions[i].checked, expected[i].checked) << expected[i].id;
    EXPECT_EQ(view.actions[i].line, expected[i].line) << expected[i].id;
    EXPECT_EQ(view.actions[i].spoken, expected[i].spoken) << expected[i].id;
  }
  EXPECT_EQ(view.actions[3].host, "example.com");
}

TEST(GoalView, ActionIdeasComeFromTheGoalsTopicsLeavingOutStepsItHas) {
  Plan plan = oneGoal(measure("m", "g"), {});
  // A library id makes the ideas come from that library goal's tags.
  plan.goals[0].libraryId = "h-move-4-days";
  const std::vector<std::string> all = viewOf(plan).actionIdeas;
  ASSERT_FALSE(all.empty());
  EXPECT_LE(all.size(), 6u);

  MeAction taken;
  taken.id = "a";
  taken.goalId = "g";
  taken.text = all[0];
  // Upper-casing the text checks that matching ignores letter case.
  for (char& c : taken.text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  plan.actions = {taken};
  const std::vector<std::string> left = viewOf(plan).actionIdeas;
  EXPECT_EQ(std::find(left.begin(), left.end(), all[0]), left.end());
}

TEST(GoalView, ConnectionsOfferTheOtherActiveGoals) {
  Plan plan;
  plan.goals = {goal("g"), goal("h", ScorecardId::people), goal("i", ScorecardId::money),
                goal("later", ScorecardId::money, 2, GoalState::later)};
  // g helps i and h helps g. The "later" goal is not active, so it appears in neither list.
  plan.goals[0].helps = std::vector<std::string>{"i"};
  plan.goals[1].helps = std::vector<std::string>{"g"};
  plan.goals[0].supports = SupportsLink{"we1", "wg1", "Family", "Walk together", {}};
  const GoalConnections connections = viewOf(plan).connections;
  EXPECT_EQ(connections.state, "active");
  EXPECT_EQ(connections.groupLabel, "Goals that Goal g helps");
  ASSERT_EQ(connections.helps.size(), 2u);
  // h is offered first and unpressed; i is pressed because g already lists it.
  EXPECT_EQ(connections.helps[0].goalId, "h");
  EXPECT_FALSE(connections.helps[0].pressed);
  EXPECT_TRUE(connections.helps[1].pressed);
  ASSERT_EQ(connections.helpedBy.size(), 1u);
  EXPECT_EQ(connections.helpedBy[0].goalId, "h");
  EXPECT_EQ(connections.supports, "Family: Walk together");

  // With only g left there is no other active goal.
  plan.goals.resize(1);
  EXPECT_EQ(viewOf(plan).connections.state, "alone");
  EXPECT_EQ(viewOf(plan).connections.note, "Add another goal to draw an arrow.");
}

TEST(GoalView, JournalNewestFirstWithItsMood) {
  Plan plan = oneGoal(measure("m", "g"), {});
  const auto entry = [](std::string id, DateKey date, Time created, std::optional<double> mood) {
    JournalEntry e;
    e.id = id;
    e.date = date;
    e.text = "Entry " + id;
    e.goalId = "g";
    e.mood = mood;
    e.createdAt = created;
    return e;
  };
  JournalEntry elsewhere = entry("x", kToday, 9, std::nullopt);
  // With its goalId reset, this entry belongs to no goal and is dropped.
  elsewhere.goalId.reset();
  // "a" and "b" share today's date; "b" was created later, so it comes first.
  plan.journal = {entry("old", "2026-12-01", 1, 2), entry("a", kToday, 1, std::nullopt), entry("b", kToday, 2, 4),
                  elsewhere};
  const std::vector<GoalJournalEntry> journal = viewOf(plan).journal;
  ASSERT_EQ(journal.size(), 3u);
  EXPECT_EQ(journal[0].entryId, "b");
  EXPECT_EQ(journal[0].felt, "Felt good");
  EXPECT_EQ(journal[0].moodTitle, "Mood: Good");
  EXPECT_EQ(journal[0].moodFace, Face::good);
  EXPECT_EQ(journal[0].day, "Today");
  EXPECT_EQ(journal[1].entryId, "a");
  EXPECT_FALSE(journal[1].felt);
  EXPECT_EQ(journal[2].day, "Dec 1");
  // Mood 2 reads "low" and mood 4 reads "good"; "a" has no mood, so it has no felt line.
  EXPECT_EQ(journal[2].felt, "Felt low");
}

TEST(GoalView, CheckInGoesToTheFirstDueMeasureElseTheDoMeasure) {
  Plan plan;
  plan.goals = {goal("g")};
  Measure result = measure("get", "g");
  result.role = MeasureRole::getting;
  plan.measures = {result, measure("do", "g")};
  // With nothing checked in yet, the first measure in plan order, "get", takes the check-in.
  EXPECT_EQ(viewOf(plan).checkInMeasureId, "get");
  // Once both are checked in this week, the check-in falls back to the doing measure "do".
  plan.checkIns = {checkIn("get", "2026-12-14"), checkIn("do", "2026-12-14")};
  EXPECT_EQ(viewOf(plan).checkInMeasureId, "do");
  // With no measures at all there is nothing to check in and no calendar.
  plan.measures.clear();
  plan.checkIns.clear();
  EXPECT_FALSE(viewOf(plan).checkInMeasureId);
  EXPECT_FALSE(viewOf(plan).hasMeasures);
  EXPECT_FALSE(viewOf(plan).calendar);
}

TEST(GoalView, AdjustTheRouteShowsForASlippingOrBehindActiveGoalAndEvaluatingComesFirst) {
  // Last week 1 of 4 days: 25%, off course.
  const Plan off = oneGoal(measure("m", "g"), {checkIn("m", "2026-12-07")});
  EXPECT_TRUE(viewOf(off).adjustRoute);
  EXPECT_FALSE(viewOf(off).timeToEvaluate);
  // A howOften target of 1 makes that single check-in 100%, so the route needs no change.
  EXPECT_FALSE(viewOf(oneGoal(measure("m", "g", MeasureKind::howOften, 1), {checkIn("m", "2026-12-07")})).adjustRoute);

  Goal ended = goal("g");
  // An end date already past today makes evaluating take over from adjusting the route.
  ended.endDate = "2026-12-10";
  const GoalView evaluate = viewOf(oneGoal(measure("m", "g"), {checkIn("m", "2026-12-07")}, ended));
  EXPECT_TRUE(evaluate.timeToEvaluate);
  EXPECT_FALSE(evaluate.adjustRoute);
  EXPECT_EQ(evaluate.pace.ends, "Ended Dec 10");
  EXPECT_EQ(evaluate.pace.checkIn, "Once a week. Ended.");

  Plan waiting = oneGoal(measure("m", "g", MeasureKind::howOften, 1), {});
  Proposal correction;
  correction.id = "p";
  correction.kind = ProposalKind::courseCorrection;
  correction.goalId = "g";
  // A waiting course-correction proposal for the goal turns adjustRoute on even with no check-ins.
  waiting.proposals = {correction};
  EXPECT_TRUE(viewOf(waiting).adjustRoute);
}

TEST(GoalView, DialogsStartFromTheGoal) {
  Goal g = goal("g");
  g.area = "Sleep";
  const GoalView view = viewOf(oneGoal(measure("m", "g"), {}, g));
  EXPECT_EQ(view.settings.subtitle, "Healthy Me. Started Oct 5.");
  EXPECT_EQ(view.settings.areas.back(), "Sleep");
  EXPECT_EQ(view.settings.others.size(), 3u);
  EXPECT_EQ(view.settings.stands, "Active. It counts in my score.");
  EXPECT_EQ(view.moveDate.subtitle, "Goal g ends Mar 1 now.");
  // Mar 29 is 28 days past the Mar 1 end, and the third choice, Apr 26, is 28 days past that.
  EXPECT_EQ(view.moveDate.start, "2027-03-29");
  ASSERT_EQ(view.moveDate.choices.size(), 3u);
  EXPECT_EQ(view.moveDate.choices[0].label, "2 weeks later");
  EXPECT_EQ(view.moveDate.choices[2].date, "2027-04-26");

  // A goal that ended last month moves from today.
  g.endDate = "2026-11-20";
  // With the end already past, the start counts from today instead: 28 days after Dec 16 is Jan
  // 13.
  EXPECT_EQ(viewOf(oneGoal(measure("m", "g"), {}, g)).moveDate.start, "2027-01-13");

  // Near the calendar's last day only its days are offered.
  const GoalMoveDate last = viewOf(oneGoal(measure("m", "g"), {}, g), "g", "9999-12-10").moveDate;
  EXPECT_EQ(last.start, "9999-12-10");
  ASSERT_EQ(last.choices.size(), 1u);
  EXPECT_EQ(last.choices[0].date, "9999-12-24");
}

// The parts "Why this score" lists add up to the goal's score for the week,
// as the scoring engine computes it.
TEST(GoalWhy, PartsAddUpToTheScoreOfTheLastCompletedWeek) {
  // The four measures are steps below target last week, soda over its limit of 3, a feeling at 60
  // of 80, and one measure with no check-in. The steps check-in on Dec 15 falls in this week and
  // stays out of the score.
  Plan plan;
  plan.goals = {goal("g")};
  Measure steps = measure("steps", "g", MeasureKind::howMuch, 7000, Period::day, "steps");
  Measure sodas = measure("soda", "g", MeasureKind::stayUnder, 3, Period::week, "sodas");
  sodas.role = MeasureRole::getting;
  Measure mood = measure("mood", "g", MeasureKind::howItFeels, 80, Period::week, "");
  Measure untouched = measure("none", "g");
  plan.measures = {steps, sodas, mood, untouched};
  plan.checkIns = {checkIn("steps", "2026-12-08", 3000), checkIn("soda", "2026-12-09", 5),
                   checkIn("mood", "2026-12-10", 60), checkIn("steps", "2026-12-15", 9000)};
  Scored scored{plan};
  const Goal& g = scored.plan.goals[0];
  const GoalWhy why = goalWhy(scored.index, g, kToday);
  // The engine's own score for the week of Dec 7 is the yardstick the breakdown must match.
  const std::optional<double> engine = goalWeekScore(scored.index, g, "2026-12-07");
  ASSERT_TRUE(engine);
  ASSERT_TRUE(why.score);
  EXPECT_DOUBLE_EQ(*why.score, *engine);

  double sum = 0;
  double weights = 0;
  for (const GoalWhyRow& row : why.rows) {
    // A row without a score adds zero, and the weights of all rows must sum to 1.
    sum += row.score.value_or(0) * row.weight;
    weights += row.weight;
  }
  EXPECT_NEAR(sum, *engine, 1e-9);
  EXPECT_NEAR(weights, 1, 1e-12);
  const auto none = std::find_if(why.rows.begin(), why.rows.end(), [](const GoalWhyRow& r) { return r.measureId == "none"; });
  ASSERT_NE(none, why.rows.end());
  // The measure with no check-in last week weighs nothing, which leaves the other three at a third
  // each.
  EXPECT_EQ(none->weight, 0);
  EXPECT_EQ(none->result, "No check-in");

  // The page's headline score is the same number.
  const GoalView view = buildGoal(scored.plan, scored.index, kToday, {"g"});
  EXPECT_DOUBLE_EQ(*view.pace.reading.view.score, *engine);
  EXPECT_EQ(why.week, "Dec 7 to Dec 13");
  EXPECT_EQ(why.summary,
            "Last week, Dec 7 to Dec 13, came to " + view.pace.reading.scoreText +
                ". Each way to know with a check-in that week weighs the same.");
  // 3,000 of 7,000 is 42.9%, shown as 43%, and each of the three measures with a check-in weighs a
  // third, shown as 33%.
  EXPECT_EQ(why.rows[0].everyday, "3,000 steps a day came to 43% of my target. It weighs 33% of this goal's score.");
  EXPECT_EQ(why.rows[0].business, "Measure or KPI: actual 3,000 steps a day, 43% of target, weight 33%.");
}

TEST(GoalWhy, AWeekWithoutAScoreSaysSo) {
  // Its only check-in falls in this week, so last week has no score.
  const Plan plan = oneGoal(measure("m", "g"), {checkIn("m", "2026-12-14")});
  Scored scored{plan};
  const GoalWhy why = goalWhy(scored.index, scored.plan.goals[0], kToday);
  EXPECT_FALSE(why.score);
  EXPECT_EQ(why.summary, "Last week, Dec 7 to Dec 13, has no score: no way to know had a check-in.");
  ASSERT_EQ(why.rows.size(), 1u);
  // The lone measure weighs 0 because it had no check-in last week.
  EXPECT_EQ(why.rows[0].weight, 0);
}

}  // namespace
}  // namespace lumaro
