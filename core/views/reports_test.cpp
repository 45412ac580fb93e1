/*
 * Tests buildReports and its helpers on small fixture plans, covering the headline tiles, balance
 * words, goal moves, grid rows, check-in columns and review state. Most tests build a plan with
 * addGoal, score it through the fixture's Scored, and build the view for a Wednesday whose last
 * full week starts on kLastMonday. Several compare results with the scoring engine's own views
 * rather than fixed numbers, so they keep agreeing with whatever the engine computes.
 */
#include "views/reports.h"

#include <gtest/gtest.h>

#include "scoring/calendar.h"
#include "scoring/views.h"
#include "views/view_fixture.h"
#include "wording/score_words.h"

#include <algorithm>
#include <map>

namespace lumaro {
namespace {

using namespace views_fixture;

const DateKey kToday = "2026-12-16";      // a Wednesday
const DateKey kLastMonday = "2026-12-07";  // last week is Dec 7 to Dec 13

// A goal with one measure of four days a week, checked in on `days` days of
// each of the weeks starting on `mondays`.
void addGoal(Plan& plan, const std::string& id, ScorecardId scorecard, double rank, MeasureRole role,
             int days, const std::vector<DateKey>& mondays = {kLastMonday}) {
  // Check-ins fall on consecutive days from each Monday, so 3 days scores 75 against the four-day
  // target.
  plan.goals.push_back(goal(id, scorecard, rank));
  plan.measures.push_back(measure(id + "-m", id));
  plan.measures.back().role = role;
  for (const DateKey& monday : mondays)
    for (int d = 0; d < days; ++d) plan.checkIns.push_back(checkIn(id + "-m", addDays(monday, d)));
}

// Returns the tile with that label. A missing label records a failure and returns a static empty
// tile, so the test goes on without a dangling reference.
const ReportsTile& tileOf(const ReportsView& view, const std::string& label) {
  for (const ReportsTile& tile : view.tiles)
    if (tile.label == label) return tile;
  static const ReportsTile none{};
  ADD_FAILURE() << "no tile " << label;
  return none;
}

TEST(Reports, NoActiveGoalShowsOnlyTheHead) {
  Plan plan;
  // The only goal is in the later state, so no goal is active and buildReports returns right after
  // the check-in chart.
  plan.goals.push_back(goal("later", ScorecardId::healthy, 1, GoalState::later));
  Scored scored(std::move(plan));
  const ReportsView view = buildReports(scored.plan, scored.index, kToday, {});
  EXPECT_FALSE(view.hasActiveGoal);
  EXPECT_TRUE(view.tiles.empty());
  EXPECT_TRUE(view.grid.empty());
  EXPECT_TRUE(view.movers.empty());
  // With no plan score at all, the review is not open yet.
  EXPECT_EQ(view.reviewLine, "Your first review opens after your first full week.");
}

// Check-ins only this week: the so-far score, no weekly line yet, the first
// review still to come, and every grid row new without a check-in.
TEST(Reports, CheckInsOnlyThisWeek) {
  Plan plan;
  // Two days checked in during the current week only, which makes the plan score provisional.
  addGoal(plan, "a", ScorecardId::healthy, 1, MeasureRole::doing, 2, {"2026-12-14"});
  // Zero days, so this goal has no check-in anywhere.
  addGoal(plan, "b", ScorecardId::money, 1, MeasureRole::getting, 0);
  Scored scored(std::move(plan));
  const ReportsView view = buildReports(scored.plan, scored.index, kToday, {});

  const ReportsTile& all = tileOf(view, "All of me");
  EXPECT_EQ(all.note, "This week so far");
  // The so-far score shows even though no full week has a score.
  EXPECT_EQ(all.value, scoreText(planView(scored.index, kToday).score));
  EXPECT_NE(all.value, "No score yet");
  EXPECT_EQ(view.balance.week, "This week so far");
  ASSERT_TRUE(view.overall.empty);
  EXPECT_EQ(*view.overall.empty, "Your weekly line starts after the first full week with a check-in.");
  EXPECT_EQ(view.review, ReviewState::notYet);

  // Healthy and money each get a group, in kScorecardIds order.
  ASSERT_EQ(view.grid.size(), 2u);
  for (const GridGroup& group : view.grid)
    for (const GridRow& row : group.rows) {
      // The current week's check-ins are not last week's, so every row reads No check-in and has
      // no change yet.
      EXPECT_EQ(row.lastWeek, "No check-in") << row.measureId;
      EXPECT_TRUE(row.change.isNew) << row.measureId;
    }
  // The so-far week has a score; the other goal none at all.
  EXPECT_EQ(view.grid[1].rows[0].status, "No check-in yet");
  // The current week is outside the twelve counted weeks, so last week's count is 0.
  EXPECT_EQ(view.checkIns.lastWeek, 0);
  EXPECT_EQ(tileOf(view, "Check-ins").value, "0");
}

// The headline numbers of a known plan, each against the scoring engine's
// own measure and plan views.
TEST(Reports, HeadlineNumbersAgreeWithTheScoringEngine) {
  Plan plan;
  // Days checked in out of four give each measure's score, noted beside each goal.
  addGoal(plan, "run", ScorecardId::healthy, 1, MeasureRole::doing, 4);   // 100
  addGoal(plan, "read", ScorecardId::better, 1, MeasureRole::doing, 3);   // 75
  addGoal(plan, "call", ScorecardId::people, 1, MeasureRole::doing, 2);   // 50
  addGoal(plan, "save", ScorecardId::money, 1, MeasureRole::getting, 1);  // 25
  addGoal(plan, "none", ScorecardId::money, 2, MeasureRole::getting, 0);
  // A second measure on run, a getting one, makes run's goal average 100 and 75.
  plan.measures.push_back(measure("run-get", "run"));
  plan.measures.back().role = MeasureRole::getting;
  for (int d = 0; d < 3; ++d) plan.checkIns.push_back(checkIn("run-get", addDays(kLastMonday, d)));  // 75
  Scored scored(std::move(plan));
  const ReportsView view = buildReports(scored.plan, scored.index, kToday, {});

  // The scores are read back through measureView, so the tile checks rest on the engine's own
  // numbers.
  std::map<std::string, double> scores;
  for (const Measure& m : scored.plan.measures) {
    const Goal& g = *std::find_if(scored.plan.goals.begin(), scored.plan.goals.end(),
                                  [&](const Goal& goal) { return goal.id == m.goalId; });
    const std::optional<double> s = measureView(scored.index, m, g, kToday).score;
    if (s) scores[m.id] = *s;
  }
  ASSERT_DOUBLE_EQ(scores["run-m"], 100);
  ASSERT_DOUBLE_EQ(scores["read-m"], 75);
  ASSERT_DOUBLE_EQ(scores["call-m"], 50);
  ASSERT_DOUBLE_EQ(scores["save-m"], 25);
  ASSERT_DOUBLE_EQ(scores["run-get"], 75);

  const ScoreView whole = planView(scored.index, kToday);
  const ReportsTile& all = tileOf(view, "All of me");
  EXPECT_EQ(all.value, scoreText(whole.score));
  EXPECT_EQ(all.face, faceFor(whole.score));
  // Every check-in sits in the last full week, so the plan score is final rather than so far.
  EXPECT_EQ(all.note, "Last full week");

  // run (100 and 75: 87.5) and read (75) are on course; call and save not;
  // "none" has no score and is not counted.
  const struct {
    const char* label;
    const char* value;
    const char* note;
  } kTiles[] = {
      {"Goals on course", "2 of 4", "Good or better"},
      {"What I do", "2 of 3 on course", "Effort first; results follow"},
      {"What I get", "1 of 2 on course", "Results that follow"},
      {"Check-ins", "13", "Last full week"},
  };
  for (const auto& c : kTiles) {
    EXPECT_EQ(tileOf(view, c.label).value, c.value) << c.label;
    EXPECT_EQ(tileOf(view, c.label).note, c.note) << c.label;
  }
  // 2 of 3 on course is 16 characters, over the 12 that make a value long.
  EXPECT_TRUE(tileOf(view, "What I do").longValue);
  EXPECT_FALSE(tileOf(view, "Goals on course").longValue);

  std::vector<std::optional<double>> cards;
  // The balance tile is checked against spreadOf over the scorecards' own views; 25 is the tilting
  // threshold the test expects.
  for (ScorecardId id : kScorecardIds) cards.push_back(scorecardView(scored.index, id, kToday).score);
  const std::optional<int> spread = spreadOf(cards);
  ASSERT_TRUE(spread);
  EXPECT_EQ(tileOf(view, "Balance").value, std::to_string(*spread) + " points");
  EXPECT_EQ(tileOf(view, "Balance").note, *spread >= 25 ? "Tilting" : "Within reach");
  // A final, scored last week with no review recorded for the current week leaves the review
  // ready.
  EXPECT_EQ(view.review, ReviewState::ready);
}

TEST(Reports, WhatIDoNote) {
  const struct {
    const char* name;
    OnCourse doing, getting;
    const char* note;
  } kCases[] = {
      // do 80, 75, 50 (67%) and get 40, 65 (0%)
      {"effort ahead of results", {2, 3}, {0, 2}, "Effort first; results follow"},
      {"exactly 60% of effort on course", {3, 5}, {0, 1}, "Effort first; results follow"},
      {"results at 60% too", {3, 5}, {3, 5}, "Effort you control"},
      {"effort under 60%", {1, 2 + 1}, {0, 2}, "Effort you control"},
      {"no result scored", {3, 3}, {0, 0}, "Effort you control"},
      {"no effort scored", {0, 0}, {1, 2}, "Add a What I do measure"},
      {"nothing scored", {0, 0}, {0, 0}, "Add a What I do measure"},
  };
  // The cases sit on both sides of 60%. For effort, 3 of 5 is exactly 60% and counts as on course;
  // for results, 3 of 5 is not below 60%, so the effort note is withheld.
  for (const auto& c : kCases) EXPECT_EQ(doNote(c.doing, c.getting), c.note) << c.name;
}

TEST(Reports, Balance) {
  // completed passes its score as a one-week series; soFar passes an empty week and gives the
  // score as makeView's second argument.
  auto completed = [](std::optional<double> score) { return makeView({score}, std::nullopt); };
  auto soFar = [](double score) { return makeView({std::nullopt}, score); };
  const struct {
    const char* name;
    std::vector<ScoreView> views;  // healthy, people, money, better
    std::optional<int> spread;
    const char* answer;
    const char* line;
  } kCases[] = {
      {"88 and 61 with two unscored",
       {completed(88), completed(std::nullopt), completed(61), completed(std::nullopt)},
       27, "Tilting toward Healthy, away from Money.", "They are 27 points apart."},
      {"within reach", {completed(80), completed(70), completed(61), completed(75)}, 19, "In balance.",
       "Your scorecards are within 19 points of each other."},
      {"one point", {completed(70.4), completed(69.5), completed(std::nullopt), completed(std::nullopt)}, 0,
       "In balance.", "Your scorecards are within 0 points of each other."},
      {"one scorecard", {completed(88), completed(std::nullopt), completed(std::nullopt), completed(std::nullopt)},
       std::nullopt, "Check in on two scorecards to see your balance.", nullptr},
      // So-far scores stay out of the spread but may be the highest or lowest.
      {"a so-far score is named", {completed(90), completed(60), soFar(20), completed(std::nullopt)}, 30,
       "Tilting toward Healthy, away from Money.", "They are 70 points apart."},
      {"equal scores name the first", {completed(50), completed(90), completed(90), completed(50)}, 40,
       "Tilting toward People, away from Healthy.", "They are 40 points apart."},
  };
  // Names pair with views by position, in the order healthy, people, money, better.
  const char* names[] = {"Healthy", "People", "Money", "Better"};
  // 88 and 61 spread 27 and tilt. 70.4 and 69.5 both round to 70, for a spread of 0. One scored
  // card has no spread, and in 50, 90, 90, 50 the earlier card wins each tie.
  for (const auto& c : kCases) {
    std::vector<NamedView> cards;
    for (std::size_t i = 0; i < c.views.size(); ++i) cards.push_back({names[i], c.views[i]});
    const BalanceWords words = balanceWords(cards);
    EXPECT_EQ(words.spread, c.spread) << c.name;
    EXPECT_EQ(words.answer, c.answer) << c.name;
    EXPECT_EQ(words.line.value_or(""), c.line ? c.line : "") << c.name;
    EXPECT_EQ(words.tilting, c.spread && *c.spread >= 25) << c.name;
  }
}

TEST(Reports, GoalMove) {
  using S = std::vector<std::optional<double>>;
  const std::optional<double> n;
  const struct {
    const char* name;
    S series;
    std::optional<int> move;
  } kCases[] = {
      {"a gap between scores", {10, 90, 60, n, 72, 75}, 15},
      {"only one score in four weeks", {10, 90, n, n, 80, n}, std::nullopt},
      {"down", {n, 80, 70, 60, 50}, -30},
      {"no move", {n, n, 70, 70.4}, 0},
      {"rounded first", {n, n, 70.5, 80.4}, 9},
      {"fewer than four weeks", {40, 60}, 20},
      {"none", {}, std::nullopt},
  };
  // Only the last four entries count: 10, 90, 60, none, 72, 75 runs from 60 to 75 for 15; 70.5 and
  // 80.4 round to 71 and 80 for 9; a series shorter than four is used whole.
  for (const auto& c : kCases) EXPECT_EQ(goalMove(c.series), c.move) << c.name;
}

TEST(Reports, MoversAreTheLargestMovesOfActiveGoals) {
  Plan plan;
  // Four consecutive weeks ending with the last full week.
  const std::vector<DateKey> fourWeeks = {"2026-11-16", "2026-11-23", "2026-11-30", kLastMonday};
  // Each goal's four weeks: days checked in per week (of four).
  const struct {
    const char* id;
    double rank;
    int days[4];
  } kGoals[] = {
      {"up", 1, {1, 2, 3, 4}},     // +75
      {"down", 2, {4, 4, 4, 2}},   // -50
      {"small", 3, {2, 2, 2, 3}},  // +25
      {"tie", 4, {3, 3, 3, 2}},    // -25, ranked after small
      {"flat", 5, {2, 2, 2, 2}},   // 0: never a mover
  };
  for (const auto& g : kGoals) {
    // Each goal gets one four-day measure and its days checked in for each of the four weeks.
    plan.goals.push_back(goal(g.id, ScorecardId::healthy, g.rank, GoalState::active, "2026-10-05"));
    plan.measures.push_back(measure(std::string(g.id) + "-m", g.id));
    for (int w = 0; w < 4; ++w)
      for (int d = 0; d < g.days[w]; ++d)
        plan.checkIns.push_back(checkIn(std::string(g.id) + "-m", addDays(fourWeeks[w], d)));
  }
  Scored scored(std::move(plan));
  const ReportsView view = buildReports(scored.plan, scored.index, kToday, {});
  // flat never moved, and tie loses to small on rank, so neither is listed.
  ASSERT_EQ(view.movers.size(), 3u);
  EXPECT_EQ(view.movers[0].goalId, "up");
  EXPECT_EQ(view.movers[1].goalId, "down");
  EXPECT_EQ(view.movers[2].goalId, "small");
  for (const ReportsMover& mover : view.movers) {
    const Goal& g = *std::find_if(scored.plan.goals.begin(), scored.plan.goals.end(),
                                  [&](const Goal& goal) { return goal.id == mover.goalId; });
    const ScoreView engine = goalView(scored.index, g, kToday);
    // Each move is recomputed from the engine's own goal series.
    EXPECT_EQ(mover.move, *goalMove(engine.series)) << mover.goalId;
    EXPECT_EQ(mover.reading.scoreText, scoreText(engine.score)) << mover.goalId;
  }
  EXPECT_EQ(view.movers[0].move, 75);
  // up ends at 4 of 4 days, so its line reads Great at 100%.
  EXPECT_EQ(view.movers[0].line, "Healthy Me · Great at 100%");
}

TEST(Reports, ClassicGridRows) {
  Plan plan;
  // second is added first, with the larger rank number, yet the grid lists first ahead of it.
  addGoal(plan, "second", ScorecardId::healthy, 2, MeasureRole::doing, 3, {"2026-11-23", kLastMonday});
  addGoal(plan, "first", ScorecardId::healthy, 1, MeasureRole::doing, 4, {"2026-11-30", kLastMonday});
  // A how-it-feels getting measure on first, with target 4 and one check-in of 80 last week.
  plan.measures.push_back(measure("feel", "first", MeasureKind::howItFeels, 4));
  plan.measures.back().role = MeasureRole::getting;
  plan.checkIns.push_back(checkIn("feel", "2026-12-08", 80));
  // idle has no measure, so money has no rows and gets no group.
  plan.goals.push_back(goal("idle", ScorecardId::money, 1));  // no measure: no row
  Scored scored(std::move(plan));
  const ReportsView view = buildReports(scored.plan, scored.index, kToday, {});

  ASSERT_EQ(view.grid.size(), 1u);
  const GridGroup& group = view.grid[0];
  // first's two measures come first, then second's one.
  ASSERT_EQ(group.rows.size(), 3u);
  EXPECT_EQ(group.rows[0].goalName, "Goal first");
  EXPECT_EQ(group.rows[1].goalName, std::nullopt);  // the same goal's second measure
  EXPECT_EQ(group.rows[1].measureId, "feel");
  EXPECT_EQ(group.rows[1].role, "What I get");
  EXPECT_EQ(group.rows[1].target, "4 or better");
  EXPECT_EQ(group.rows[1].lastWeek, "80");
  // Only one scored week, so there is no change yet.
  EXPECT_TRUE(group.rows[1].change.isNew);
  EXPECT_EQ(group.rows[2].goalName, "Goal second");

  const GridRow& first = group.rows[0];
  EXPECT_EQ(first.target, "4 days a week");
  EXPECT_EQ(first.lastWeek, "4 days");
  EXPECT_EQ(first.status, "Great");
  // 4 of 4 in both weeks scores 100 twice, a level change of 0.
  EXPECT_FALSE(first.change.isNew);
  EXPECT_EQ(first.change.points, 0);
  EXPECT_EQ(first.change.direction, Trend::level);
  // Its last two scored weeks are two apart: 75 then 100.
  const GridRow& second = group.rows[2];
  // 3 of 4 in both of its weeks scores 75 twice, so its change is also 0.
  EXPECT_FALSE(second.change.isNew);
  EXPECT_EQ(second.change.points, 0);
  EXPECT_EQ(second.lastWeek, "3 days");
}

TEST(Reports, GridTarget) {
  const struct {
    MeasureKind kind;
    double target;
    Period period;
    const char* unit;
    const char* text;
  } kCases[] = {
      {MeasureKind::howOften, 4, Period::week, "days", "4 days a week"},
      {MeasureKind::howOften, 1, Period::week, "days", "1 day a week"},
      {MeasureKind::howMuch, 8, Period::day, "glasses", "8 glasses a day"},
      {MeasureKind::howMuch, 1, Period::day, "glass", "1 glass a day"},
      {MeasureKind::stayUnder, 2, Period::day, "drinks", "2 drinks a day at most"},
      {MeasureKind::moveNumber, 72.5, Period::week, "kg", "72.5 kg"},
      {MeasureKind::moveNumber, 1000, Period::week, "", "1,000"},
      {MeasureKind::howItFeels, 4, Period::week, "", "4 or better"},
      {MeasureKind::doneOrNot, 1, Period::week, "done", "Done"},
  };
  // A count of one turns days into 1 day and glasses into 1 glass, and a unitless 1000 gets a
  // thousands separator.
  for (const auto& c : kCases) {
    Measure m = measure("m", "g", c.kind, c.target, c.period, c.unit);
    EXPECT_EQ(gridTarget(m), c.text) << c.text;
  }
}

TEST(Reports, CheckInsPerWeek) {
  Plan plan;
  // The goal adds no check-ins of its own, so the chart counts only the ones below.
  addGoal(plan, "a", ScorecardId::healthy, 1, MeasureRole::doing, 0);
  // Two on last Sunday, one on its Monday, one this week (not counted), one
  // on the Sunday before the twelve weeks (not counted), three in the week
  // before last.
  for (const DateKey day : {"2026-12-13", "2026-12-13", "2026-12-07", "2026-12-14", "2026-09-20", "2026-11-30",
                            "2026-12-01", "2026-12-06"})
    plan.checkIns.push_back(checkIn("a-m", day));
  // With the list above, week 0 gets 1, week 10 gets 3 and week 11 gets 3; the day before the
  // range and the current week's check-in are dropped.
  plan.checkIns.push_back(checkIn("a-m", "2026-09-21"));  // the first week's Monday
  Scored scored(std::move(plan));
  const ReportsView view = buildReports(scored.plan, scored.index, kToday, {});
  const ReportsCheckIns& c = view.checkIns;
  ASSERT_EQ(c.columns.size(), 12u);
  EXPECT_EQ(c.lastWeek, 3);
  // 3 after 3 gives a change of 0, written without a sign.
  EXPECT_EQ(c.change, 0);
  EXPECT_EQ(c.changeText, "0");
  EXPECT_EQ(c.columns[0].count, 1);
  EXPECT_EQ(c.columns[10].count, 3);
  // The largest count is 3, so a count of 1 draws at 100/3, above the minimum of 3.
  EXPECT_DOUBLE_EQ(c.columns[0].bar, 100.0 / 3);
  // The latest, and the first of the largest.
  std::vector<std::size_t> marked;
  for (std::size_t w = 0; w < c.columns.size(); ++w)
    if (c.columns[w].marked) marked.push_back(w);
  // Weeks 10 and 11 tie at 3: the first of them is marked as largest, and the last is marked as
  // latest.
  EXPECT_EQ(marked, (std::vector<std::size_t>{10, 11}));
  EXPECT_EQ(c.columns[11].spoken, view.weekLabels[11] + ": 3 check-ins");
  EXPECT_EQ(c.columns[0].tip, "1 check-in");
}

TEST(Reports, ColumnHeights) {
  const struct {
    const char* name;
    std::vector<int> counts;
    std::vector<double> heights;
  } kCases[] = {
      {"all empty", {0, 0, 0}, {0, 0, 0}},
      {"a small count stays visible", {1, 100, 0}, {3, 100, 0}},
      {"halves", {2, 4}, {50, 100}},
  };
  for (const auto& c : kCases) EXPECT_EQ(columnHeights(c.counts), c.heights) << c.name;
}

TEST(Reports, AllEmptyWeeksMarkOnlyTheLatest) {
  Plan plan;
  addGoal(plan, "a", ScorecardId::healthy, 1, MeasureRole::doing, 0);
  Scored scored(std::move(plan));
  // With no check-ins at all, every bar is 0 and only the latest column is marked.
  const ReportsView view = buildReports(scored.plan, scored.index, kToday, {});
  for (std::size_t w = 0; w < view.checkIns.columns.size(); ++w) {
    EXPECT_EQ(view.checkIns.columns[w].marked, w == 11) << w;
    EXPECT_EQ(view.checkIns.columns[w].bar, 0) << w;
  }
}

TEST(Reports, ReviewDoneThisWeek) {
  Plan plan;
  addGoal(plan, "a", ScorecardId::healthy, 1, MeasureRole::doing, 4);
  // Keys for both last week and the current week are recorded; only the current week's sets done.
  plan.reviewsDone = {"2026-12-07", "2026-12-14"};
  Scored scored(std::move(plan));
  EXPECT_EQ(buildReports(scored.plan, scored.index, kToday, {}).review, ReviewState::done);
  scored.plan.reviewsDone = {"2026-12-07"};
  // Without the current week's key, the scored last full week leaves the review ready.
  EXPECT_EQ(buildReports(scored.plan, scored.index, kToday, {}).review, ReviewState::ready);
}

}  // namespace
}  // namespace lumaro
