/*
 * Tests the proposal engine end to end through the fixture's Scenario, which holds a plan,
 * proposes for a reference day and returns the vital few picks. Each test builds a small plan,
 * filters the proposals by kind, and checks keys, titles, reasons, option labels and the exact
 * JSON of each change. The expected keys place today in the week keyed 2026-03-09, the day after
 * 2026-03-10, with the previous week keyed 2026-03-02.
 */
#include "coaching/proposal_engine.h"

#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <algorithm>

#include "coaching/coaching_fixture.h"
#include "scoring/calendar.h"

namespace lumaro {
namespace {

using namespace coaching_fixture;

// Option labels in order, so one comparison covers all of a proposal's options.
std::vector<std::string> labelsOf(const Proposal& p) {
  std::vector<std::string> labels;
  for (const ProposalOption& o : p.options) labels.push_back(o.label);
  return labels;
}

// Parses a change text so a test can check single members instead of the whole string.
rapidjson::Document parsed(const std::string& change) {
  rapidjson::Document doc;
  doc.Parse(change.c_str());
  return doc;
}

// A score of 35 is enough to raise at least one proposal. The ids' first letters and the noon
// creation time are checked on every proposal and option.
TEST(ProposeChanges, GivesWaitingProposalsWithFreshIdsAtNoonOfTheDay) {
  Scenario run;
  Goal g = goal("g1");
  g.endDate = "2026-03-10";
  addScoredGoal(run.plan, g, 35);
  const std::vector<Proposal> proposals = run.propose();
  ASSERT_FALSE(proposals.empty());
  for (const Proposal& p : proposals) {
    EXPECT_EQ(p.state, ProposalState::waiting);
    EXPECT_EQ(p.createdAt, noonOf(kToday));
    EXPECT_EQ(p.id[0], 'p');
    for (const ProposalOption& o : p.options) EXPECT_EQ(o.id[0], 'o');
  }
  // A second propose on the unchanged plan must give a different first id, so ids are drawn anew
  // on each call.
  EXPECT_NE(proposals[0].id, run.propose()[0].id);
}

TEST(Evaluate, OnePerEndDateAndANewOneOnceTheMovedDatePasses) {
  Scenario run;
  Goal g = goal("g1");
  g.endDate = "2026-03-10";  // yesterday
  addScoredGoal(run.plan, g, 90);
  std::vector<Proposal> evaluate = ofKind(run.propose(), ProposalKind::evaluate);
  ASSERT_EQ(evaluate.size(), 1u);
  const Proposal& p = evaluate[0];
  EXPECT_EQ(p.key, "evaluate:g1:2026-03-10");
  EXPECT_EQ(p.title, "Time to evaluate: Goal g1");
  EXPECT_EQ(p.reason,
            "Its Evaluate over period ended Mar 10, so a look at what it came to decides what happens next: "
            "done, more time, or set aside.");
  EXPECT_EQ(labelsOf(p), std::vector<std::string>{"Open the goal"});
  EXPECT_EQ(p.options[0].change, R"({"type":"open","route":"goal.g1"})");
  EXPECT_EQ(p.goalId, "g1");
  EXPECT_EQ(p.scorecardId, ScorecardId::healthy);

  // Dismissed: that end date never asks again.
  Proposal dismissed = p;
  // With the proposal held as dismissed under the same key, the evaluate stays away, even on a
  // much later day such as 2026-04-20.
  dismissed.state = ProposalState::dismissed;
  run.plan.proposals = {dismissed};
  EXPECT_TRUE(ofKind(run.propose(), ProposalKind::evaluate).empty());
  EXPECT_TRUE(ofKind(run.propose("2026-04-20"), ProposalKind::evaluate).empty());

  // Given more time, and that time too has passed: a new key.
  run.plan.goals[0].endDate = "2026-04-07";
  EXPECT_TRUE(ofKind(run.propose("2026-04-07"), ProposalKind::evaluate).empty());
  EXPECT_EQ(keysOf(ofKind(run.propose("2026-04-08"), ProposalKind::evaluate)),
            std::vector<std::string>{"evaluate:g1:2026-04-07"});
}

// last is the score for last week, and weekBefore is an optional score for the week before that.
// The cases mark the threshold: 35 is raised, while 39.6 (which rounds to 40) and 45 are not. Two
// weeks at 65 are raised because the goal is behind pace. A goal ending today is still raised, but
// one whose end date has passed is not.
TEST(CourseCorrection, WhoNeedsOne) {
  struct Case {
    const char* name;
    std::optional<double> last;
    std::optional<double> weekBefore;
    DateKey endDate;
    bool raised;
  };
  const Case cases[] = {
      {"35 last week, on pace", 35, std::nullopt, "2026-06-01", true},
      {"39.6 rounds to 40", 39.6, std::nullopt, "2026-06-01", false},
      {"45 last week, on pace", 45, std::nullopt, "2026-06-01", false},
      {"two weeks under Good: behind", 65, 65, "2026-06-01", true},
      {"no score at all", std::nullopt, std::nullopt, "2026-06-01", false},
      {"ends today", 35, std::nullopt, kToday, true},
      {"past its end date", 35, std::nullopt, "2026-03-10", false},
  };
  for (const Case& c : cases) {
    Scenario run;
    Goal g = goal("g1");
    g.endDate = c.endDate;
    addScoredGoal(run.plan, g, c.last);
    // The extra check-in gives the week before last a score, which the pace reads.
    if (c.weekBefore) run.plan.checkIns.push_back(checkIn("m-g1", kWeekBefore, *c.weekBefore));
    EXPECT_EQ(ofKind(run.propose(), ProposalKind::courseCorrection).size(), c.raised ? 1u : 0u) << c.name;
  }
}

TEST(CourseCorrection, OffersAStepMoreTimeAndAnEasierTarget) {
  Scenario run;
  Goal g = goal("g1");
  g.name = "Sleep better";
  addScoredGoal(run.plan, g, 35);
  Measure nights;
  nights.id = "m-nights";
  nights.goalId = "g1";
  nights.label = "Nights in bed by 11";
  nights.kind = MeasureKind::howOften;
  nights.target = 4;
  // Inserted at the front so that nights is the first of g1's measures in the plan. The expected
  // setTarget names it.
  run.plan.measures.insert(run.plan.measures.begin(), nights);
  const std::vector<Proposal> found = ofKind(run.propose(), ProposalKind::courseCorrection);
  ASSERT_EQ(found.size(), 1u);
  const Proposal& p = found[0];
  EXPECT_EQ(p.key, "course:g1:2026-03");
  EXPECT_EQ(p.title, "Adjust the route: Sleep better");
  EXPECT_EQ(p.reason, "Last week was Off course at 35%, so here are three ways to adjust the route.");
  EXPECT_EQ(labelsOf(p), (std::vector<std::string>{"Add a Me Action", "Move the date", "Lower my target"}));
  // "Sleep better" is not a library goal's name; its words find the sleep
  // ideas, the first of which the vital few took.
  EXPECT_EQ(p.options[0].change,
            R"({"type":"addAction","goalId":"g1","text":"Dim the lights an hour before bed","kind":"task"})");
  EXPECT_EQ(p.options[1].change, R"({"type":"moveDate","goalId":"g1","endDate":"2026-06-29"})");
  // A how-often target of 4 is offered as 3.
  EXPECT_EQ(p.options[2].change, R"({"type":"setTarget","measureId":"m-nights","target":3})");
}

TEST(CourseCorrection, ReasonSaysThePaceWhenBehind) {
  Scenario run;
  addScoredGoal(run.plan, goal("g1"), 50);
  run.plan.checkIns.push_back(checkIn("m-g1", kWeekBefore, 50));
  const std::vector<Proposal> found = ofKind(run.propose(), ProposalKind::courseCorrection);
  ASSERT_EQ(found.size(), 1u);
  // A feeling has no easier target here (100 becomes 80), so three options.
  EXPECT_EQ(found[0].reason.rfind("Last week was Slipping at 50% and this goal is behind pace, so here are", 0), 0u)
      << found[0].reason;
}

TEST(CourseCorrection, AtMostOneWaitsPerGoalAndOneComesPerMonth) {
  Scenario run;
  for (const char* id : {"g1", "g2", "g3", "g4"}) addScoredGoal(run.plan, goal(id), 20);
  // Two proposals are still waiting from last month, and one was dismissed this month.
  run.plan.proposals = {
      heldProposal("course:g1:2026-02", ProposalKind::courseCorrection, ProposalState::waiting, "g1"),
      heldProposal("course:g2:2026-02", ProposalKind::courseCorrection, ProposalState::waiting, "g2"),
      heldProposal("course:g3:2026-03", ProposalKind::courseCorrection, ProposalState::dismissed, "g3"),
  };
  // g1 and g2 still have theirs waiting, g3 was answered this month; g4 gets one.
  EXPECT_EQ(keysOf(ofKind(run.propose(), ProposalKind::courseCorrection)),
            std::vector<std::string>{"course:g4:2026-03"});
  // Next month g3 may have one again; g1 and g2 still wait.
  for (const char* id : {"g1", "g2", "g3", "g4"})
    run.plan.checkIns.push_back(checkIn(std::string("m-") + id, "2026-03-24", 20));
  EXPECT_EQ(keysOf(ofKind(run.propose("2026-04-01"), ProposalKind::courseCorrection)),
            (std::vector<std::string>{"course:g3:2026-04", "course:g4:2026-04"}));
}

// The expected order puts g2 (10) before g1 (30). g3, which has no score last week, is not among
// the course corrections here.
TEST(CourseCorrection, LowestScoreFirstAndUnscoredLast) {
  Scenario run;
  addScoredGoal(run.plan, goal("g1", ScorecardId::healthy, 1), 30);
  addScoredGoal(run.plan, goal("g2", ScorecardId::healthy, 2), 10);
  addScoredGoal(run.plan, goal("g3", ScorecardId::healthy, 3), std::nullopt);
  run.plan.checkIns.push_back(checkIn("m-g3", kWeekBefore, 10));  // behind, with no score last week
  run.plan.checkIns.push_back(checkIn("m-g3", "2026-02-17", 10));
  EXPECT_EQ(keysOf(ofKind(run.propose(), ProposalKind::courseCorrection)),
            (std::vector<std::string>{"course:g2:2026-03", "course:g1:2026-03"}));
}

// g1 comes from the library goal h-bed-on-time, so the vital few and the course correction both
// draw on its ideas. The vital few takes the first idea and the course correction the next.
TEST(StepIdeas, NoStepIsSuggestedTwiceInOneRun) {
  Scenario run;
  Goal g = goal("g1");
  g.libraryId = "h-bed-on-time";
  g.why = "  I want my mornings back. ";
  addScoredGoal(run.plan, g, 30);
  const std::vector<Proposal> proposals = run.propose();
  const std::vector<Proposal> vital = ofKind(proposals, ProposalKind::vitalFew);
  const std::vector<Proposal> course = ofKind(proposals, ProposalKind::courseCorrection);
  ASSERT_EQ(vital.size(), 1u);
  ASSERT_EQ(course.size(), 1u);
  // The motivation is the goal's why with the spaces around it trimmed.
  EXPECT_EQ(vital[0].options[0].change,
            R"({"type":"batch","changes":[{"type":"addMeDo","item":"Set a phone alarm for bedtime",)"
            R"("scorecards":["healthy"],"goalId":"g1","priority":8,"motivation":"I want my mornings back."}]})");
  EXPECT_EQ(course[0].options[0].change,
            R"({"type":"addAction","goalId":"g1","text":"Dim the lights an hour before bed","kind":"task"})");
}

// The open Me Do matches the first idea only after normalising (case, runs of spaces, the trailing
// "!"). The waiting batch holds the second idea with a trailing full stop, so the course
// correction falls to the third idea.
TEST(StepIdeas, WhatIsAlreadyOnItsWayIsNotSuggested) {
  Scenario run;
  Goal g = goal("g1");
  g.libraryId = "h-bed-on-time";
  addScoredGoal(run.plan, g, 30);
  MeDo open;
  open.id = "d1";
  open.item = "  set a PHONE   alarm for bedtime!";
  run.plan.meDos.push_back(open);
  Proposal waiting = heldProposal("vital:2026-03-02", ProposalKind::vitalFew, ProposalState::waiting);
  waiting.options[0].change =
      R"({"type":"batch","changes":[{"type":"addMeDo","item":"Dim the lights an hour before bed.","scorecards":[],"priority":8}]})";
  run.plan.proposals.push_back(waiting);
  // The vital few still waits from last week, so this week's is not picked either.
  const std::vector<Proposal> course = ofKind(run.propose(), ProposalKind::courseCorrection);
  ASSERT_EQ(course.size(), 1u);
  EXPECT_EQ(course[0].options[0].change,
            R"({"type":"addAction","goalId":"g1","text":"Charge my phone outside the bedroom","kind":"task"})");
}

// Scorecards at 88, 80 and 61 (or 64) last week, and one without a score.
Scenario scorecardsAt(double low) {
  // gb is added with no score, so the better scorecard has an active but unscored goal. This
  // week's review is marked done, so the weekly review does not take a place.
  Scenario run;
  addScoredGoal(run.plan, goal("gh", ScorecardId::healthy), 88);
  addScoredGoal(run.plan, goal("gp", ScorecardId::people), 80);
  Goal money = goal("gm", ScorecardId::money);
  money.name = "Stick to a budget";
  addScoredGoal(run.plan, money, low);
  run.plan.goals.push_back(goal("gb", ScorecardId::better));
  run.plan.reviewsDone = {"2026-03-09"};
  return run;
}

// 88 against 61 is 27 points apart and is raised, while 88 against 64 is 24 points and is not.
TEST(Balance, RaisedOnlyWhenTheScorecardsAre25PointsApart) {
  Scenario far = scorecardsAt(61);
  const std::vector<Proposal> balance = ofKind(far.propose(), ProposalKind::balance);
  ASSERT_EQ(balance.size(), 1u);
  const Proposal& p = balance[0];
  EXPECT_EQ(p.key, "balance:money:2026-03");
  EXPECT_EQ(p.title, "Money and Me is 27 points behind Healthy Me");
  EXPECT_EQ(p.reason,
            "Healthy Me was 88% last week and Money and Me was 61%, so one small step for Money and Me could even "
            "things out.");
  EXPECT_EQ(labelsOf(p), (std::vector<std::string>{"Add a Me Do", "Open Money and Me"}));
  EXPECT_EQ(p.options[1].change, R"({"type":"open","route":"scorecard.money"})");
  EXPECT_EQ(p.goalId, "gm");
  EXPECT_EQ(p.scorecardId, ScorecardId::money);
  // The vital few took the first budget idea; the balance step offers the next.
  const rapidjson::Document step = parsed(p.options[0].change);
  EXPECT_EQ(std::string(step["item"].GetString()), "Set a weekly limit for one kind of spending");
  EXPECT_EQ(step["scorecards"].Size(), 1u);
  EXPECT_EQ(std::string(step["scorecards"][0].GetString()), "money");

  Scenario near = scorecardsAt(64);
  EXPECT_TRUE(ofKind(near.propose(), ProposalKind::balance).empty());
}

TEST(Balance, UsesThePlansOwnScorecardNames) {
  Scenario run = scorecardsAt(61);
  ScorecardOverride money;
  money.name = "Cash";
  // The override's name replaces the default name wherever the proposal names that scorecard.
  run.plan.scorecards = std::vector<std::pair<ScorecardId, ScorecardOverride>>{{ScorecardId::money, money}};
  const std::vector<Proposal> balance = ofKind(run.propose(), ProposalKind::balance);
  ASSERT_EQ(balance.size(), 1u);
  EXPECT_EQ(balance[0].title, "Cash is 27 points behind Healthy Me");
}

// checkInDay decides which week has a score, and done lists the review weeks already completed.
// Only the review for the week of 2026-03-09 blocks this run.
TEST(WeeklyReview, NeedsACompletedWeekWithAScore) {
  struct Case {
    const char* name;
    DateKey checkInDay;
    std::vector<WeekKey> done;
    bool raised;
  };
  const Case cases[] = {
      {"only this week has check-ins", "2026-03-10", {}, false},
      {"last week has a score", kLastWeek, {}, true},
      {"this week's review is done", kLastWeek, {"2026-03-09"}, false},
      {"last week's review is done", kLastWeek, {"2026-03-02"}, true},
  };
  for (const Case& c : cases) {
    Scenario run;
    addScoredGoal(run.plan, goal("g1"), std::nullopt);
    run.plan.checkIns.push_back(checkIn("m-g1", c.checkInDay, 90));
    run.plan.reviewsDone = c.done;
    const std::vector<Proposal> review = ofKind(run.propose(), ProposalKind::weeklyReview);
    ASSERT_EQ(review.size(), c.raised ? 1u : 0u) << c.name;
    if (!c.raised) continue;
    EXPECT_EQ(review[0].key, "review:2026-03-09");
    EXPECT_EQ(review[0].title, "Your weekly review is ready");
    EXPECT_EQ(review[0].options[0].label, "Start the review");
    EXPECT_EQ(review[0].options[0].change, R"({"type":"open","route":"review"})");
  }
}

// A daily goal with two daily feeling measures, so two check-ins are due. The nudge needs three
// quiet days, counted from the last check-in or, when there is none, from the start date. A
// check-in on 2026-03-08 gives 3 days.
TEST(CheckInNudge, AfterThreeQuietDaysWithCheckInsDue) {
  struct Case {
    const char* name;
    std::optional<DateKey> lastCheckIn;
    DateKey start;
    std::optional<std::string> reason;
  };
  const Case cases[] = {
      {"three days ago", "2026-03-08", "2026-02-02",
       "Your last check-in was 3 days ago and 2 check-ins are due, so one tap each brings your scores up to date."},
      {"two days ago", "2026-03-09", "2026-02-02", std::nullopt},
      {"a check-in dated later does not count", "2026-03-20", "2026-02-02",
       "Your last check-in was 37 days ago and 2 check-ins are due, so one tap each brings your scores up to "
       "date."},
      {"none yet, started four days ago", std::nullopt, "2026-03-07",
       "2 check-ins are due and none is logged yet, so one tap each gets your scores started."},
      {"none yet, started two days ago", std::nullopt, "2026-03-09", std::nullopt},
  };
  for (const Case& c : cases) {
    Scenario run;
    Goal g = goal("g1");
    g.startDate = c.start;
    g.rhythm = Rhythm::daily;
    run.plan.goals.push_back(g);
    run.plan.measures = {feeling("m1", "g1"), feeling("m2", "g1")};
    run.plan.measures[0].period = Period::day;
    run.plan.measures[1].period = Period::day;
    if (c.lastCheckIn) run.plan.checkIns.push_back(checkIn("m1", *c.lastCheckIn, 80));
    // Only this case also logs a check-in on 2026-02-02, the latest one not after today. 26 days
    // left in February plus 11 in March give the 37 days in its reason.
    if (c.name == std::string("a check-in dated later does not count"))
      run.plan.checkIns.push_back(checkIn("m1", "2026-02-02", 80));
    // Marks this week's review done so the weekly review takes no place here.
    run.plan.reviewsDone = {"2026-03-09"};
    const std::vector<Proposal> nudge = ofKind(run.propose(), ProposalKind::checkInNudge);
    ASSERT_EQ(nudge.size(), c.reason ? 1u : 0u) << c.name;
    if (!c.reason) continue;
    EXPECT_EQ(nudge[0].reason, *c.reason) << c.name;
    EXPECT_EQ(nudge[0].title, "Time for a check-in");
    EXPECT_EQ(nudge[0].key, "nudge:2026-03-09");
    EXPECT_EQ(nudge[0].options[0].change, R"({"type":"none"})");
  }
}

TEST(NewGoal, OffersTheLibraryGoalsThatFitTheLowestStatements) {
  Scenario run;
  run.plan.profile.scorecardsSetUp = {ScorecardId::healthy};
  // s-h-03 is answered -10 and s-h-01 is answered 5. Goals tagged like s-h-03 get need -10 and
  // come first, and a need below zero gives the "fit" wording.
  run.plan.assessment = {{"s-h-03", -10}, {"s-h-01", 5}};
  const std::vector<Proposal> found = ofKind(run.propose(), ProposalKind::newGoal);
  ASSERT_EQ(found.size(), 1u);
  const Proposal& p = found[0];
  EXPECT_EQ(p.key, "newgoal:healthy:2026-03");
  EXPECT_EQ(p.title, "A goal to consider for Healthy Me");
  EXPECT_EQ(p.reason,
            "Healthy Me has no active goal yet, so here are two ideas that fit the statements you rated lowest.");
  // Both at -10 (sleep), the second with a different first tag (screens).
  EXPECT_EQ(labelsOf(p), (std::vector<std::string>{"Add goal: Keep a steady bedtime",
                                                    "Add goal: Less evening screen time"}));
  EXPECT_EQ(p.scorecardId, ScorecardId::healthy);
  EXPECT_FALSE(p.goalId);
  const rapidjson::Document draft = parsed(p.options[0].change);
  EXPECT_EQ(std::string(draft["type"].GetString()), "addGoal");
  EXPECT_EQ(std::string(draft["draft"]["libraryId"].GetString()), "h-bed-on-time");
  EXPECT_TRUE(draft["draft"]["alsoIn"].IsArray());
}

TEST(NewGoal, WhichScorecardsAndWhichIdeas) {
  struct Case {
    const char* name;
    std::vector<ScorecardId> setUp;
    std::vector<Goal> goals;
    std::vector<std::string> labels;
    const char* reasonEnd;
  };
  // later is held by library id in a non-active state, and sameName only by a name that normalises
  // to "walk more each day". Excluding them moves the ideas further down the library.
  Goal later = goal("gl");
  later.state = GoalState::later;
  later.libraryId = "h-move-4-days";
  Goal sameName = goal("gs");
  sameName.state = GoalState::done;
  sameName.name = "walk more each DAY.";
  const Case cases[] = {
      {"not set up", {}, {}, {}, ""},
      {"set up with an active goal", {ScorecardId::healthy}, {goal("g1")}, {}, ""},
      {"nothing answered: library order, the second with another first tag",
       {ScorecardId::healthy},
       {},
       {"Add goal: Get regular exercise", "Add goal: Build some strength"},
       "here are two ideas to start with."},
      {"goals in the plan in any state are left out",
       {ScorecardId::healthy},
       {later, sameName},
       {"Add goal: Build some strength", "Add goal: Spend time outdoors"},
       "here are two ideas to start with."},
  };
  for (const Case& c : cases) {
    Scenario run;
    run.plan.profile.scorecardsSetUp = c.setUp;
    run.plan.goals = c.goals;
    const std::vector<Proposal> found = ofKind(run.propose(), ProposalKind::newGoal);
    if (c.labels.empty()) {
      EXPECT_TRUE(found.empty()) << c.name;
      continue;
    }
    ASSERT_EQ(found.size(), 1u) << c.name;
    EXPECT_EQ(labelsOf(found[0]), c.labels) << c.name;
    EXPECT_NE(found[0].reason.find(c.reasonEnd), std::string::npos) << c.name << ": " << found[0].reason;
  }
}

// Ties at 50 are ordered by rank, then by the run's scorecard order. g3 has no score and is not
// among the three, though the next test shows that an unscored goal can be picked.
TEST(VitalFew, PicksTheThreeLowestScoredGoals) {
  Scenario run;
  addScoredGoal(run.plan, goal("g1", ScorecardId::healthy, 1), 80);
  addScoredGoal(run.plan, goal("g2", ScorecardId::healthy, 2), 50);
  addScoredGoal(run.plan, goal("g3", ScorecardId::people, 1), std::nullopt);
  addScoredGoal(run.plan, goal("g4", ScorecardId::money, 1), 50);
  addScoredGoal(run.plan, goal("g6", ScorecardId::money, 2), 50);
  addScoredGoal(run.plan, goal("g5", ScorecardId::better, 1), 95);
  // goals[2] is g3, placed in three scorecards.
  run.plan.goals[2].alsoIn = {ScorecardId::healthy, ScorecardId::people, ScorecardId::better};
  const std::vector<VitalFewPick> picks = run.picks();
  std::vector<std::string> goals;
  for (const VitalFewPick& pick : picks) goals.push_back(pick.goalId);
  // Three at 50: by rank, then by the run's order (healthy before money).
  EXPECT_EQ(goals, (std::vector<std::string>{"g4", "g2", "g6"}));
  EXPECT_EQ(picks[0].lastScore, 50);

  const std::vector<Proposal> vital = ofKind(run.propose(), ProposalKind::vitalFew);
  ASSERT_EQ(vital.size(), 1u);
  EXPECT_EQ(vital[0].key, "vital:2026-03-09");
  EXPECT_EQ(vital[0].title, "Three small steps for this week");
  EXPECT_EQ(vital[0].reason,
            "These three goals scored lowest last week, so one small step on each is the quickest way to lift your "
            "scores.");
  EXPECT_EQ(labelsOf(vital[0]), std::vector<std::string>{"Add 3 Me Dos"});
  EXPECT_FALSE(vital[0].goalId);
  EXPECT_FALSE(vital[0].scorecardId);
}

TEST(VitalFew, WordsForOnePickAndForUnscoredGoals) {
  Scenario run;
  Goal g = goal("g1");
  g.alsoIn = {ScorecardId::people, ScorecardId::healthy};
  addScoredGoal(run.plan, g, std::nullopt);
  const std::vector<VitalFewPick> picks = run.picks();
  ASSERT_EQ(picks.size(), 1u);
  EXPECT_EQ(parsed(picks[0].change)["scorecards"].Size(), 2u);  // healthy, people: each once
  const std::vector<Proposal> vital = ofKind(run.propose(), ProposalKind::vitalFew);
  ASSERT_EQ(vital.size(), 1u);
  EXPECT_EQ(vital[0].title, "One small step for this week");
  EXPECT_EQ(vital[0].reason, "One small step on this goal is the most likely way to move your scores this week.");
  EXPECT_EQ(labelsOf(vital[0]), std::vector<std::string>{"Add 1 Me Do"});
}

TEST(ProposeChanges, RaisesAtMostSixInStepOrder) {
  Scenario run;
  // Seven goals past their end date: seven evaluates would be allowed.
  for (int i = 1; i <= 7; ++i) {
    Goal g = goal("g" + std::to_string(i), ScorecardId::healthy, i);
    g.endDate = "2026-03-0" + std::to_string(i);
    addScoredGoal(run.plan, g, 90);
  }
  std::vector<Proposal> first = run.propose();
  // Six is the cap, so all six slots go to evaluates and the other kinds get none.
  EXPECT_EQ(first.size(), 6u);
  EXPECT_TRUE(std::all_of(first.begin(), first.end(),
                          [](const Proposal& p) { return p.kind == ProposalKind::evaluate; }));
  // Raised, the six hold their keys; the seventh and the rest come next time.
  run.plan.proposals = first;
  std::vector<Proposal> next = run.propose();
  ASSERT_FALSE(next.empty());
  // Once the first six are held, the seventh evaluate comes first, followed by the vital few.
  EXPECT_EQ(next[0].key, "evaluate:g7:2026-03-07");
  EXPECT_EQ(next[1].kind, ProposalKind::vitalFew);
}

// Each kind qualifies once here. The new goal for better would come seventh, so it is cut.
TEST(ProposeChanges, StepsComeInTheirOrderUntilSixAreRaised) {
  Scenario run = scorecardsAt(20);
  run.plan.reviewsDone = {};
  run.plan.goals[0].endDate = "2026-03-01";
  run.plan.profile.scorecardsSetUp = {ScorecardId::healthy, ScorecardId::people, ScorecardId::money,
                                      ScorecardId::better};
  run.plan.goals[3].state = GoalState::later;  // better has no active goal: a new goal would come seventh
  std::vector<ProposalKind> kinds;
  for (const Proposal& p : run.propose()) kinds.push_back(p.kind);
  EXPECT_EQ(kinds, (std::vector<ProposalKind>{ProposalKind::evaluate, ProposalKind::courseCorrection,
                                              ProposalKind::balance, ProposalKind::vitalFew,
                                              ProposalKind::weeklyReview, ProposalKind::checkInNudge}));
}

// Runs the full engine and compares the whole plan afterwards, which catches any write through the
// references the run holds.
TEST(ProposeChanges, ReadsThePlanWithoutChangingIt) {
  Scenario run = scorecardsAt(20);
  const Plan before = run.plan;
  run.propose();
  EXPECT_EQ(run.plan, before);
}

}  // namespace
}  // namespace lumaro
