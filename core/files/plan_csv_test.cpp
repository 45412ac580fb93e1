/*
 * Checks both CSV exports on small plans built with the views fixture, splitting each text into
 * rows with rowsOf. The check-in cases cover order, guarded and quoted cells, the In words cell by
 * kind, broken links and renamed scorecards. The goal cases cover order, rank, state, joined
 * measures, score and face.
 */
#include "files/plan_csv.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "views/view_fixture.h"

namespace lumaro {
namespace {

using namespace views_fixture;

// Spelled out here rather than taken from kCsvByteOrderMark, so a change to that constant is
// caught.
constexpr const char* kBom = "\xEF\xBB\xBF";
const DateKey kToday = "2026-12-16";  // a Wednesday

// The lines of a CSV text after its byte-order mark, each without its CR LF;
// fails when a row does not end with CR LF.
std::vector<std::string> rowsOf(const std::string& csv) {
  EXPECT_EQ(csv.substr(0, 3), kBom);
  std::vector<std::string> rows;
  // Starts after the three bytes of the mark.
  std::size_t at = 3;
  while (at < csv.size()) {
    const std::size_t end = csv.find("\r\n", at);
    EXPECT_NE(end, std::string::npos) << "the last row ends with CR LF";
    // Stopping here keeps the loop from going on with npos as an end.
    if (end == std::string::npos) break;
    rows.push_back(csv.substr(at, end - at));
    at = end + 2;
  }
  return rows;
}

// A fixture check-in with its id, time and note set, so a test controls the tie-break on at.
CheckIn checkInAt(std::string id, std::string measureId, DateKey date, double value, Time at,
                  std::optional<std::string> note = std::nullopt) {
  CheckIn c = checkIn(std::move(measureId), std::move(date), value);
  c.id = std::move(id);
  c.at = at;
  c.note = std::move(note);
  return c;
}

TEST(CheckInsCsv, HeaderAndRowsByDateThenTime) {
  Plan plan;
  plan.goals = {goal("g1")};
  plan.goals[0].name = "Walk more";
  plan.measures = {measure("m1", "g1", MeasureKind::howOften, 4, Period::week, "days")};
  plan.measures[0].label = "Days I walk";
  // c1 and c2 share a date and c2's smaller at puts it first, though it is listed later. c3's
  // later date puts it last, though it is listed first.
  plan.checkIns = {
      checkInAt("c3", "m1", "2026-12-02", 1, 300),
      checkInAt("c1", "m1", "2026-12-01", 1, 500, std::string("=SUM(A1)")),
      checkInAt("c2", "m1", "2026-12-01", 2, 100, std::string("tea, no sugar")),
  };
  const std::vector<std::string> rows = rowsOf(checkInsCsv(plan));
  // The =SUM(A1) note gets the guard and the tea note gets quotes; the other cells come from the
  // fixture's goal and scorecard.
  const std::vector<std::string> expected = {
      "Date,Scorecard,Goal,How I'll know,Kind,What it tracks,Value,Unit,In words,Note",
      "2026-12-01,Healthy Me,Walk more,Days I walk,How often,What I do,2,days,2 days,\"tea, no sugar\"",
      "2026-12-01,Healthy Me,Walk more,Days I walk,How often,What I do,1,days,1 day,'=SUM(A1)",
      "2026-12-02,Healthy Me,Walk more,Days I walk,How often,What I do,1,days,1 day,",
  };
  EXPECT_EQ(rows, expected);
}

TEST(CheckInsCsv, AnEmptyPlanIsTheHeaderAlone) {
  // An empty plan still yields the mark and the header with its CR LF.
  EXPECT_EQ(checkInsCsv(Plan{}), std::string(kBom) +
                                     "Date,Scorecard,Goal,How I'll know,Kind,What it tracks,Value,Unit,In "
                                     "words,Note\r\n");
}

TEST(CheckInsCsv, InWordsFollowsTheKindAndValuesStayNumbers) {
  struct Case {
    MeasureKind kind;
    MeasureRole role;
    const char* unit;
    double value;
    // Only the cells from Kind to In words; the empty note after them is why a trailing comma is
    // added below.
    const char* cells;  // Kind to In words
  } const cases[] = {
      {MeasureKind::howItFeels, MeasureRole::getting, "", 80, "How it feels,What I get,80,,Good"},
      {MeasureKind::howItFeels, MeasureRole::getting, "", 20, "How it feels,What I get,20,,Rough"},
      {MeasureKind::doneOrNot, MeasureRole::doing, "", 1, "Done or not,What I do,1,,Done"},
      {MeasureKind::doneOrNot, MeasureRole::doing, "", 0, "Done or not,What I do,0,,Not done"},
      {MeasureKind::howMuch, MeasureRole::doing, "glasses", 2.5, "How much,What I do,2.5,glasses,2.5 glasses"},
      {MeasureKind::moveNumber, MeasureRole::getting, "kg", -3, "Move a number,What I get,-3,kg,'-3 kg"},
      {MeasureKind::moveNumber, MeasureRole::getting, "$", -12.5, "Move a number,What I get,-12.5,$,'-$12.5"},
  };
  // Each case is a fresh one-check-in plan, so only the kind, role, unit and value differ.
  for (const Case& c : cases) {
    Plan plan;
    plan.goals = {goal("g1")};
    plan.measures = {measure("m1", "g1", c.kind, 4, Period::week, c.unit)};
    plan.measures[0].role = c.role;
    plan.checkIns = {checkInAt("c1", "m1", "2026-12-01", c.value, 1)};
    const std::vector<std::string> rows = rowsOf(checkInsCsv(plan));
    ASSERT_EQ(rows.size(), 2u);
    // Goal g1 and Measure m1 are the fixture's own goal name and measure label.
    EXPECT_EQ(rows[1], std::string("2026-12-01,Healthy Me,Goal g1,Measure m1,") + c.cells + ",") << c.cells;
  }
}

TEST(CheckInsCsv, MissingMeasureOrGoalLeavesItsCellsEmpty) {
  Plan plan;
  plan.goals = {goal("g1")};
  // orphan names a goal id that no goal has.
  plan.measures = {measure("m1", "g1"), measure("orphan", "gone")};
  plan.checkIns = {
      checkInAt("c1", "nothing", "2026-12-01", -3, 1, std::string("kept")),
      checkInAt("c2", "orphan", "2026-12-02", 4, 2),
  };
  const std::vector<std::string> rows = rowsOf(checkInsCsv(plan));
  ASSERT_EQ(rows.size(), 3u);
  // With the measure unknown, the five cells before the value and the two after it are empty, but
  // the value and the note remain.
  EXPECT_EQ(rows[1], "2026-12-01,,,,,,-3,,,kept");
  // The orphan's measure cells are filled, while the scorecard and goal cells are empty.
  EXPECT_EQ(rows[2], "2026-12-02,,,Measure orphan,How often,What I do,4,days,4 days,");
}

TEST(CheckInsCsv, ScorecardAsThePersonNamedIt) {
  Plan plan;
  plan.goals = {goal("g1", ScorecardId::money)};
  plan.measures = {measure("m1", "g1")};
  plan.checkIns = {checkInAt("c1", "m1", "2026-12-01", 1, 1)};
  ScorecardOverride setup;
  setup.name = "Cash, calmly";
  setup.question = "Is it working?";
  setup.areas = {"Earn"};
  setup.hue = "cobalt";
  // The override's name holds a comma, so the cell expected below is quoted.
  plan.scorecards = std::vector<std::pair<ScorecardId, ScorecardOverride>>{{ScorecardId::money, setup}};
  EXPECT_EQ(rowsOf(checkInsCsv(plan))[1], "2026-12-01,\"Cash, calmly\",Goal g1,Measure m1,How often,What I do,1,days,1 day,");
}

TEST(GoalsCsv, OrderedByScorecardThenStateThenRank) {
  Plan plan;
  // Listed out of order so the sort has work at each level: scorecard, state and rank.
  plan.goals = {
      goal("later", ScorecardId::healthy, 1, GoalState::later),
      goal("money", ScorecardId::money, 1),
      goal("second", ScorecardId::healthy, 2),
      goal("done", ScorecardId::healthy, 3, GoalState::done),
      goal("first", ScorecardId::healthy, 1),
      goal("people", ScorecardId::people, 1),
  };
  // Scored supplies the plan together with its score index for goalsCsv.
  Scored scored(plan);
  const std::vector<std::string> rows = rowsOf(goalsCsv(scored.plan, scored.index, kToday));
  ASSERT_EQ(rows.size(), 7u);
  EXPECT_EQ(rows[0],
            "Scorecard,Also in,Area,Goal,What I want to do,My why,Start date,End date,Check-in,Rank,State,"
            "How I'll know,My target,Score last week,Face");
  // The healthy goals come first: active by rank, then done, then later. The people goal and then
  // the money goal follow, as the ScorecardId comparison orders them.
  const char* order[] = {"Goal first", "Goal second", "Goal done", "Goal later", "Goal people", "Goal money"};
  for (std::size_t i = 0; i < 6; ++i) EXPECT_NE(rows[i + 1].find(order[i]), std::string::npos) << rows[i + 1];
  // A goal set aside has no rank and the state Later; one done has no rank either.
  EXPECT_NE(rows[4].find(",Once a week,,Later,"), std::string::npos) << rows[4];
  EXPECT_NE(rows[3].find(",Once a week,,Done,"), std::string::npos) << rows[3];
  EXPECT_NE(rows[1].find(",Once a week,1,Active,"), std::string::npos) << rows[1];
}

TEST(GoalsCsv, WholeRowWithMeasuresScoreAndFace) {
  Plan plan;
  Goal g = goal("g1", ScorecardId::healthy, 1);
  g.alsoIn = {ScorecardId::people, ScorecardId::better};
  g.area = "Body";
  g.name = "Walk more";
  g.want = "Walk, every day";
  g.why = "=energy";
  g.rhythm = Rhythm::twiceWeekly;
  plan.goals = {g};
  plan.measures = {measure("m1", "g1", MeasureKind::howOften, 4, Period::week, "days"),
                   measure("m2", "g1", MeasureKind::stayUnder, 3, Period::week, "sodas")};
  plan.measures[0].label = "Days I walk";
  plan.measures[1].label = "Sodas";
  // Last week (Monday 7 to Sunday 13 December): four walks, no soda.
  for (const char* day : {"2026-12-07", "2026-12-08", "2026-12-09", "2026-12-10"})
    plan.checkIns.push_back(checkIn("m1", day, 1));
  // The soda measure gets a zero for the same week, staying under its limit.
  plan.checkIns.push_back(checkIn("m2", "2026-12-07", 0));
  Scored scored(plan);
  const std::vector<std::string> rows = rowsOf(goalsCsv(scored.plan, scored.index, kToday));
  ASSERT_EQ(rows.size(), 2u);
  // The measures give the full score of 100 and the face Great. The why cell is guarded, the want
  // cell is quoted and the alsoIn names are joined with "; ".
  EXPECT_EQ(rows[1],
            "Healthy Me,Me and People; A Better Me,Body,Walk more,\"Walk, every day\",'=energy,2026-10-05,2027-03-01,"
            "2 times per week,1,Active,Days I walk; Sodas,4 days per week; No more than 3 sodas per week,100,Great");
}

TEST(GoalsCsv, NoScoreYetLeavesTheScoreEmpty) {
  Plan plan;
  // Begun this week: only a score so far, which does not count.
  plan.goals = {goal("new", ScorecardId::healthy, 1, GoalState::active, "2026-12-14")};
  plan.measures = {measure("m1", "new")};
  plan.checkIns = {checkIn("m1", "2026-12-14", 1)};
  Scored scored(plan);
  const std::vector<std::string> rows = rowsOf(goalsCsv(scored.plan, scored.index, kToday));
  ASSERT_EQ(rows.size(), 2u);
  // rfind finds the last "per week," in the My target cell, so the rest is the empty score cell
  // and the face.
  EXPECT_EQ(rows[1].substr(rows[1].rfind("per week,")), "per week,,No check-in yet");
}

}  // namespace
}  // namespace lumaro
