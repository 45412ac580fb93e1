/*
 * Tests the example plan that buildSamplePlan makes from a day and a millisecond clock: it must
 * pass checkPlan, survive planToJson then readPlan unchanged, differ between two builds on one day
 * only in its millisecond times, and place goals, check-ins, actions, Me Dos, notes and reviews on
 * the dates the content expects. The helpers pick check-ins and goals by id and zero every time
 * field so two builds can be compared day for day. Most tests build for 2026-12-15, a Tuesday; the
 * loops over kTodays repeat the checks at the week's edges and after a clock change.
 */
#include "content/example_plan.h"

#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <algorithm>
#include <set>

#include "plan/plan_check.h"
#include "plan/plan_json.h"
#include "scoring/scoring.h"

namespace lumaro {
namespace {

// A fixed clock so built times can be compared exactly; the expected times below are this value
// less whole days.
constexpr Time kNow = 1'797'000'000'000;  // mid-December 2026
// One day in milliseconds, 24 × 60 × 60 × 1000; for example 98 * kDay is 14 weeks.
constexpr Time kDay = 86'400'000;

// A Tuesday, a Monday (one day into the week), a Sunday, and a Monday just
// after the spring clock change.
const DateKey kTodays[] = {"2026-12-15", "2026-12-14", "2026-12-20", "2026-03-09"};

// Keeps the plan's own order, so front() is the measure's first check-in as built and back() its
// last; the week tests below read those two ends.
std::vector<CheckIn> checkInsOf(const Plan& plan, std::string_view measureId) {
  std::vector<CheckIn> found;
  for (const CheckIn& checkIn : plan.checkIns)
    if (checkIn.measureId == measureId) found.push_back(checkIn);
  return found;
}

// The id must be present in plan.goals, because the result of find_if is dereferenced as it is.
const Goal& goalOf(const Plan& plan, std::string_view id) {
  return *std::find_if(plan.goals.begin(), plan.goals.end(),
                       [&](const Goal& goal) { return goal.id == id; });
}

// The plan with every time in milliseconds set to 0.
Plan withoutTimes(Plan plan) {
  // The plan arrives by value, so zeroing here leaves the caller's plan and its times as they
  // were.
  plan.profile.createdAt = 0;
  for (Goal& goal : plan.goals) goal.createdAt = 0;
  for (CheckIn& checkIn : plan.checkIns) checkIn.at = 0;
  for (MeAction& action : plan.actions) action.createdAt = 0;
  for (MeDo& meDo : plan.meDos) {
    meDo.createdAt = 0;
    // Only a doneAt that is present is set to 0, so an absent one stays absent and two plans still
    // compare equal on it.
    if (meDo.doneAt) meDo.doneAt = 0;
  }
  for (JournalEntry& entry : plan.journal) entry.createdAt = 0;
  for (PlanList& list : plan.lists) list.createdAt = 0;
  for (Keepsake& keepsake : plan.motivation) keepsake.createdAt = 0;
  for (PointsEntry& entry : plan.points) entry.at = 0;
  return plan;
}

// For each day the JSON text must pass checkPlan as a parsed document and must also read back
// through readPlan into a plan equal to the one built.
TEST(ExamplePlan, PassesThePlanCheckAndSurvivesAWriteAndARead) {
  for (const DateKey& today : kTodays) {
    Plan plan = buildSamplePlan(today, kNow);
    std::string text = planToJson(plan);
    rapidjson::Document parsed;
    parsed.Parse(text.c_str());
    EXPECT_EQ(checkPlan(parsed), std::nullopt) << today;
    PlanRead read = readPlan(text);
    ASSERT_TRUE(read.plan) << read.error;
    EXPECT_TRUE(*read.plan == plan) << today;
  }
}

TEST(ExamplePlan, IsTheSameOnTheSameDayExceptForItsTimes) {
  Plan first = buildSamplePlan("2026-12-15", kNow);
  // Five hours after kNow is still the same day, so only the millisecond times may differ from the
  // first build.
  Plan later = buildSamplePlan("2026-12-15", kNow + 5 * 3'600'000);
  EXPECT_TRUE(first == buildSamplePlan("2026-12-15", kNow));
  EXPECT_FALSE(first == later);
  EXPECT_TRUE(withoutTimes(first) == withoutTimes(later));
  // A different day moves the dates built from today, so the plans differ even with every time
  // zeroed.
  EXPECT_FALSE(withoutTimes(first) == withoutTimes(buildSamplePlan("2026-12-16", kNow)));
}

TEST(ExamplePlan, IsMarkedAsTheExampleAndNeverAsChanged) {
  Plan plan = buildSamplePlan("2026-12-15", kNow);
  EXPECT_TRUE(plan.isSample);
  EXPECT_EQ(plan.updatedAt, 0);
  EXPECT_EQ(plan.profile.name, "Jordan");
  EXPECT_TRUE(plan.profile.onboardingDone);
  EXPECT_EQ(plan.profile.scorecardsSetUp.size(), 4u);
  // 98 days is 14 weeks, the same limit that bounds how far back check-ins go.
  EXPECT_EQ(plan.profile.createdAt, kNow - 98 * kDay);
  EXPECT_TRUE(plan.assessment.empty());
  EXPECT_TRUE(plan.proposals.empty());
}

TEST(ExamplePlan, RanksGoalsOneTwoThreePerScorecardInTableOrder) {
  Plan plan = buildSamplePlan("2026-12-15", kNow);
  ASSERT_EQ(plan.goals.size(), 12u);
  // Ranks count 1 to 3 inside each scorecard, following the order the goals are built in.
  const std::pair<std::string_view, double> ranks[] = {
      {"sg-exercise", 1},   {"sg-sleep", 2},       {"sg-drinks", 3}, {"sg-family", 1},
      {"sg-friend", 2},     {"sg-volunteer", 3},   {"sg-fund", 1},   {"sg-lunch", 2},
      {"sg-moneycheck", 3}, {"sg-certificate", 1}, {"sg-read", 2},   {"sg-journal", 3},
  };
  for (std::size_t i = 0; i < plan.goals.size(); ++i) {
    EXPECT_EQ(plan.goals[i].id, ranks[i].first);
    EXPECT_EQ(plan.goals[i].rank, ranks[i].second) << ranks[i].first;
    EXPECT_EQ(plan.goals[i].state, GoalState::active);
  }
  // Only these three goals carry a second scorecard; every other goal must have an empty alsoIn.
  const std::pair<std::string_view, ScorecardId> secondScorecards[] = {
      {"sg-friend", ScorecardId::healthy},
      {"sg-lunch", ScorecardId::healthy},
      {"sg-certificate", ScorecardId::money},
  };
  for (const Goal& goal : plan.goals) {
    auto second = std::find_if(std::begin(secondScorecards), std::end(secondScorecards),
                               [&](const auto& pair) { return pair.first == goal.id; });
    if (second == std::end(secondScorecards))
      EXPECT_TRUE(goal.alsoIn.empty()) << goal.id;
    else
      EXPECT_EQ(goal.alsoIn, std::vector<ScorecardId>{second->second}) << goal.id;
  }
}

TEST(ExamplePlan, DatesGoalsFromThisWeeksMonday) {
  Plan plan = buildSamplePlan("2026-12-17", kNow);  // a Thursday
  const Goal& sleep = goalOf(plan, "sg-sleep");     // 20 weeks, started 12 weeks ago
  // The start is this week's Monday, 2026-12-14, less 12 × 7 = 84 days; the end is the start plus
  // 20 × 7 = 140 days.
  EXPECT_EQ(sleep.startDate, "2026-09-21");
  EXPECT_EQ(sleep.endDate, "2027-02-08");
  // createdAt goes back the same 84 days from the clock, not from the start date.
  EXPECT_EQ(sleep.createdAt, kNow - 84 * kDay);
  EXPECT_EQ(sleep.helps, (std::vector<std::string>{"sg-exercise", "sg-certificate"}));
  EXPECT_EQ(sleep.libraryId, "h-bed-on-time");
  // A goal that did not come from the library has no libraryId, and a goal that helps no other
  // goal has helps unset rather than empty.
  EXPECT_EQ(goalOf(plan, "sg-drinks").libraryId, std::nullopt);
  EXPECT_EQ(goalOf(plan, "sg-family").helps, std::nullopt);
}

TEST(ExamplePlan, CheckInsStartWithTheGoalAtMostFourteenWeeksBackAndEndToday) {
  for (const DateKey& today : kTodays) {
    Plan plan = buildSamplePlan(today, kNow);
    // weekOf gives the Monday of a day's week, the base for every weeks-back date below.
    const WeekKey monday = weekOf(today);
    // read started 7 weeks ago; exercise 14 and more go no further back than 14.
    const std::pair<std::string_view, int> firstWeeks[] = {
        {"sm-read-0", 7}, {"sm-exercise-1", 14}, {"sm-fund-1", 14}, {"sm-volunteer-0", 8}};
    for (const auto& [measureId, weeksBack] : firstWeeks) {
      std::vector<CheckIn> checkIns = checkInsOf(plan, measureId);
      ASSERT_FALSE(checkIns.empty()) << measureId;
      // The first reading's week is this Monday less 7 days per week back; on 2026-12-15 the read
      // measure starts 49 days back, in the week of 2026-10-26.
      EXPECT_EQ(weekOf(checkIns.front().date), addDays(monday, -7 * weeksBack))
          << measureId << " on " << today;
    }
    for (const CheckIn& checkIn : plan.checkIns) {
      EXPECT_LE(checkIn.date, today) << checkIn.id;
      // 98 days before this Monday is the oldest any check-in in the plan may be.
      EXPECT_GE(checkIn.date, addDays(monday, -98)) << checkIn.id;
    }
  }
}

TEST(ExamplePlan, OnAMondayThisWeeksReadingsFallOnToday) {
  Plan plan = buildSamplePlan("2026-12-14", kNow);
  // On a Monday the current week has only today, so each of these measures records this week's
  // reading on today's date.
  for (std::string_view measureId : {"sm-exercise-1", "sm-fund-1", "sm-friend-1", "sm-journal-1"}) {
    std::vector<CheckIn> checkIns = checkInsOf(plan, measureId);
    ASSERT_FALSE(checkIns.empty()) << measureId;
    EXPECT_EQ(checkIns.back().date, "2026-12-14") << measureId;
  }
}

TEST(ExamplePlan, ReadingsFallOnFridayAndSaturdayOfAFullWeek) {
  Plan plan = buildSamplePlan("2026-12-15", kNow);
  // Weeks before this one; this week's reading falls on its last day so far.
  for (const CheckIn& checkIn : checkInsOf(plan, "sm-friend-1")) {
    // ISO date strings compare in date order; 2026-12-14 is this week's Monday, so only earlier,
    // full weeks are checked.
    if (checkIn.date >= "2026-12-14") continue;
    // Monday plus 4 days is the Friday of the check-in's week.
    EXPECT_EQ(addDays(weekOf(checkIn.date), 4), checkIn.date);
  }
  for (const CheckIn& checkIn : checkInsOf(plan, "sm-fund-1")) {
    if (checkIn.date >= "2026-12-14") continue;
    // Monday plus 5 days is the Saturday of the check-in's week.
    EXPECT_EQ(addDays(weekOf(checkIn.date), 5), checkIn.date);
  }
}

TEST(ExamplePlan, RecordsValuesTheWayEachKindIsCheckedIn) {
  Plan plan = buildSamplePlan("2026-12-15", kNow);
  for (const CheckIn& checkIn : checkInsOf(plan, "sm-sleep-0"))  // hours: halves
    EXPECT_EQ(checkIn.value * 2, std::floor(checkIn.value * 2)) << checkIn.id;
  for (const CheckIn& checkIn : checkInsOf(plan, "sm-fund-0"))  // dollars: fives
    EXPECT_EQ(std::fmod(checkIn.value, 5), 0) << checkIn.id;
  for (const CheckIn& checkIn : checkInsOf(plan, "sm-journal-1")) {  // faces: 20 to 100
    EXPECT_EQ(std::fmod(checkIn.value, 20), 0) << checkIn.id;
    EXPECT_TRUE(checkIn.value >= 20 && checkIn.value <= 100) << checkIn.id;
  }
  for (const CheckIn& checkIn : checkInsOf(plan, "sm-exercise-1"))  // between start and target
    EXPECT_TRUE(checkIn.value >= 64 && checkIn.value <= 72) << checkIn.id;
  // The certificate's second measure has no check-ins at all.
  EXPECT_TRUE(checkInsOf(plan, "sm-certificate-1").empty()) << "the exam is not passed yet";
}

TEST(ExamplePlan, NumbersCheckInsAcrossThePlanInBase36) {
  Plan plan = buildSamplePlan("2026-12-15", kNow);
  ASSERT_GT(plan.checkIns.size(), 36u);
  // Ids run in base 36 across the whole plan: index 10 is "a" and index 36 is "10".
  EXPECT_EQ(plan.checkIns[0].id, "sc0");
  EXPECT_EQ(plan.checkIns[10].id, "sca");
  EXPECT_EQ(plan.checkIns[36].id, "sc10");
  std::set<std::string> ids;
  // insert returns false in second for an id already seen, so any duplicate fails here.
  for (const CheckIn& checkIn : plan.checkIns) EXPECT_TRUE(ids.insert(checkIn.id).second);
}

TEST(ExamplePlan, ScoresInEveryScorecard) {
  for (const DateKey& today : kTodays) {
    Plan plan = buildSamplePlan(today, kNow);
    // The index is built from the plan's goals, measures and check-ins, and both the whole plan
    // and each scorecard must yield a score for every day in kTodays.
    ScoreIndex index = buildScoreIndex(plan.goals, plan.measures, plan.checkIns);
    EXPECT_TRUE(planView(index, today).score) << today;
    for (ScorecardId id : kScorecardIds)
      EXPECT_TRUE(scorecardView(index, id, today).score) << today << " " << static_cast<int>(id);
  }
}

TEST(ExamplePlan, LeavesLastWeeksReviewOpen) {
  Plan plan = buildSamplePlan("2026-12-15", kNow);
  // Newest first; the week of 2026-12-07, the one before today's week, is left out, so its review
  // stays open.
  EXPECT_EQ(plan.reviewsDone, (std::vector<WeekKey>{"2026-11-30", "2026-11-23", "2026-11-16"}));
}

TEST(ExamplePlan, DoneTasksAreDoneThreeDaysInAndHabitsOnlyLately) {
  Plan plan = buildSamplePlan("2026-12-15", kNow);
  ASSERT_EQ(plan.actions.size(), 14u);
  for (const MeAction& action : plan.actions) {
    const Goal& goal = goalOf(plan, action.goalId);
    if (action.done) {
      // A task built as done has exactly one done date, three days after its goal's start.
      EXPECT_EQ(action.doneDates, std::vector<DateKey>{addDays(goal.startDate, 3)}) << action.id;
    } else if (action.kind == ActionKind::task) {
      EXPECT_TRUE(action.doneDates.empty()) << action.id;
    } else {
      for (const DateKey& day : action.doneDates)
        EXPECT_TRUE(day == "2026-12-14" || day == "2026-12-13") << action.id << " " << day;
    }
  }
  EXPECT_EQ(plan.actions[11].id, "sa-certificate-1");
  EXPECT_EQ(plan.actions[11].repeat, Repeat::weekly);
}

TEST(ExamplePlan, HoldsJordansMeDosNotesListsAndKeepsakes) {
  Plan plan = buildSamplePlan("2026-12-15", kNow);
  ASSERT_EQ(plan.meDos.size(), 7u);
  const MeDo& exam = plan.meDos[0];
  // The exam is due the day after today, 2026-12-15.
  EXPECT_EQ(exam.due, "2026-12-16");
  EXPECT_EQ(exam.goalId, "sg-certificate");
  EXPECT_EQ(exam.scorecards, (std::vector<ScorecardId>{ScorecardId::better, ScorecardId::money}));
  // Due two days before today, so it is already past due.
  EXPECT_EQ(plan.meDos[3].due, "2026-12-13") << "the registration is overdue";
  EXPECT_EQ(plan.meDos[4].due, std::nullopt);
  EXPECT_EQ(plan.meDos[2].description, std::nullopt);
  EXPECT_TRUE(plan.meDos[6].done);
  // The one done Me Do was finished exactly one day before the clock.
  EXPECT_EQ(plan.meDos[6].doneAt, kNow - kDay);
  EXPECT_EQ(
      std::count_if(plan.meDos.begin(), plan.meDos.end(), [](const MeDo& d) { return d.done; }), 1);

  ASSERT_EQ(plan.journal.size(), 4u);
  EXPECT_EQ(plan.journal[0].date, "2026-12-14") << "newest first";
  EXPECT_EQ(plan.journal[3].goalId, "sg-fund");
  ASSERT_EQ(plan.lists.size(), 2u);
  EXPECT_TRUE(plan.lists[0].lines[2].done);
  EXPECT_EQ(plan.motivation.size(), 3u);
  ASSERT_EQ(plan.points.size(), 1u);
  EXPECT_EQ(plan.points[0].amount, 240);
}

}  // namespace
}  // namespace lumaro
