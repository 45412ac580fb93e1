// Reports in one view: where the plan is tilting. Six headline numbers, the
// balance, the overall score week by week, the classic grid of every goal
// and measure, twelve weeks per scorecard, the goals that moved most and the
// check-ins of each week. Built on every draw from the score index; the page
// changes nothing.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "plan/records.h"
#include "scoring/score_index.h"
#include "scoring/trends.h"
#include "views/reading.h"

namespace lumaro {

struct ReportsArgs {};

// Where the head's review line stands.
enum class ReviewState { done, notYet, ready };

struct ReportsTile {
  std::string label;
  std::string value;
  bool longValue = false;     // longer than 12 characters: written in text style
  std::optional<Face> face;   // only "All of me" shows one
  std::string note;
};

struct ReportsBalanceItem {
  ScorecardId id;
  std::string name;
  std::string hue;
  std::optional<double> score;
};

struct ReportsBalance {
  std::string week;    // "This week so far" or last week's label
  std::string answer;  // "In balance.", "Tilting toward ..."
  std::optional<std::string> line;
  bool tilting = false;
  std::vector<ReportsBalanceItem> items;
};

struct ReportsOverall {
  Reading reading;
  std::optional<std::string> empty;  // while every week of the series is empty
  std::vector<std::string> labels;   // each Monday's short date
  std::vector<std::optional<double>> series;
  int floor = 0;
};

// How a measure's score moved between its last two scored weeks.
struct GridChange {
  bool isNew = true;  // fewer than two scored weeks
  int points = 0;
  Trend direction = Trend::level;
};

struct GridRow {
  std::string goalId;
  std::optional<std::string> goalName;  // on the goal's first row only
  std::string measureId;
  std::string measure;
  std::string role;    // "What I do" or "What I get"
  std::string target;  // "4 days a week", "7 or better", "Done"
  std::string lastWeek;
  Face face = Face::none;
  std::string status;     // the face word, or "No check-in yet"
  std::string scoreText;  // for screen readers
  GridChange change;
};

struct GridGroup {
  ScorecardId id;
  std::string name;
  std::string hue;
  std::vector<GridRow> rows;
};

struct ReportsCard {
  ScorecardId id;
  std::string name;
  std::string hue;
  Reading reading;
  std::string spoken;  // "{name}, score each week for the last 12 weeks"
  std::vector<std::optional<double>> series;
};

struct ReportsMover {
  std::string goalId;
  std::string name;
  std::string line;  // "{scorecard} · {face word} at {score}"
  Reading reading;
  int move = 0;
};

struct CheckInColumn {
  std::string label;   // the week's label
  int count = 0;
  double bar = 0;      // percent of the chart's height
  bool marked = false;  // its count is written above it
  std::string tip;     // "3 check-ins"
  std::string spoken;  // "{week}: 3 check-ins"
};

struct ReportsCheckIns {
  int lastWeek = 0;
  std::optional<int> change;  // since the week before; none without one
  std::optional<std::string> changeText;  // "+2", "-1", "0"
  std::vector<CheckInColumn> columns;
};

struct ReportsView {
  bool hasActiveGoal = false;
  ReviewState review = ReviewState::notYet;
  std::string reviewLine;

  std::vector<ReportsTile> tiles;
  ReportsBalance balance;
  ReportsOverall overall;
  std::vector<GridGroup> grid;  // empty when no scorecard has a ranked active goal
  std::vector<std::string> weekLabels;  // the twelve weeks' labels
  std::string firstDate;   // the first Monday's short date
  std::string lastDate;    // the last Monday's short date
  std::vector<ReportsCard> cards;
  std::vector<ReportsMover> movers;
  ReportsCheckIns checkIns;
};

ReportsView buildReports(const Plan& plan, const ScoreIndex& index, const DateKey& today, const ReportsArgs& args);

// The headline counts of measures: how many of a role's scored measures are
// on course (70 or more, unrounded), of how many.
struct OnCourse {
  int on = 0;
  int of = 0;
};

// The "What I do" tile's note from the two roles' counts.
std::string doNote(OnCourse doing, OnCourse getting);

// A measure's target in the grid's short form: "4 days a week", "2 drinks a
// day at most", "72 kg", "4 or better", "Done".
std::string gridTarget(const Measure& measure);

// The balance's answer and line from the four views.
struct BalanceWords {
  std::optional<int> spread;
  bool tilting = false;
  std::string answer;
  std::optional<std::string> line;
};
struct NamedView {
  std::string name;
  ScoreView view;
};
BalanceWords balanceWords(const std::vector<NamedView>& cards);

// A goal's move over the last four completed weeks: from the first to the last
// scored week among them; none with fewer than two.
std::optional<int> goalMove(const std::vector<std::optional<double>>& series);

// Each column's bar height in percent: at least 3 for a count above 0.
std::vector<double> columnHeights(const std::vector<int>& counts);

}  // namespace lumaro
