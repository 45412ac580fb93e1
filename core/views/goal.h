// The goal page in one view: where the goal lives, its pace, what its score
// is made of, a chart per way to know, the check-in calendar, its Me Actions,
// the goals it helps, its journal, and what its dialogs start from. Built
// again after every change, so it holds only what the page shows.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "plan/records.h"
#include "scoring/score_index.h"
#include "scoring/trends.h"
#include "views/goal_route.h"
#include "views/reading.h"
#include "wording/display_words.h"

namespace lumaro {

struct GoalArgs {
  std::string goalId;
};

// The chip of another scorecard the goal also counts in.
struct GoalScorecardChip {
  ScorecardId id;
  std::string text;  // "Also in Money and Me"
};

struct GoalWhere {
  ScorecardId scorecardId = ScorecardId::healthy;
  std::string scorecardName;
  std::string area;                 // empty when not set
  std::optional<std::string> rank;  // "2 of 3", for an active goal
  std::vector<GoalScorecardChip> alsoIn;
};

// For a goal in Later or done.
struct GoalNotice {
  std::string desk;     // "This goal is in Later. It is saved, and it does not ..."
  std::string phone;    // the same, said shorter
  std::string refused;  // added after a refused "Make active"
};

struct GoalChange {
  bool level = false;  // the rounded delta is 0
  std::string words;   // "Level with the week before" or " from the week before"
};

struct GoalPaceCard {
  Reading reading;
  std::string headline;
  bool showStatus = false;
  std::optional<std::string> soFar;  // "45% so far this week", while provisional
  std::optional<GoalChange> change;
  std::optional<std::string> detail;
  int daysLeft = 0;
  int totalDays = 1;
  std::string ends;  // "Ends Mar 1" or "Ended Mar 1"
  std::optional<std::string> want;
  std::optional<std::string> why;
  std::string checkIn;  // "Once a week. 76 days left."
};

struct GoalChartSeries {
  std::string id;
  std::string name;
  std::vector<std::optional<double>> values;
  std::string tone;  // "brand", "ink" or "muted"
  bool dashed = false;
  bool fill = false;
};

struct ChartScale {
  double min = 0;
  double max = 1;
  bool operator==(const ChartScale&) const = default;
};

struct GoalChart {
  std::string measureId;
  MeasureRole role = MeasureRole::doing;
  MeasureKind kind = MeasureKind::howOften;
  std::string label;
  std::string phrase;  // the target in words
  // A one-time thing: done on a day, or not yet with the days left.
  std::optional<std::string> doneOn;   // "Done on Jan 5"
  std::optional<std::string> notDone;  // "Not done yet, 30 days left"
  // Every other kind: the chart.
  std::vector<GoalChartSeries> series;
  int height = 190;
  ChartScale scale;
  double target = 0;
  ValueFormat format = ValueFormat::number;
  std::string unit;  // written right after each value: " kg", " steps a day"
  std::string description;
  std::optional<std::string> empty;  // while no week has a value
};

struct GoalProgress {
  std::string note;  // "The last 12 weeks, by the day each week starts"
  std::vector<std::string> labels;
  std::vector<GoalChart> charts;
};

// A reading of a measure's number against the weeks before.
struct GoalTrend {
  std::optional<Trend> direction;
  std::optional<bool> good;
};

struct GoalWay {
  std::string measureId;
  MeasureRole role = MeasureRole::doing;
  MeasureKind kind = MeasureKind::howOften;
  std::string label;
  std::string badge;  // "soFar", "notDone" or "score"
  Reading reading;
  std::string phrase;
  std::string lastTitle;  // "Last week" or "Where it stands"
  std::string last;
  std::optional<GoalTrend> trend;
  std::optional<std::string> thisWeek;
};

struct GoalWays {
  std::string lastWeek;  // "Last week: Dec 7 to Dec 13"
  std::vector<GoalWay> rows;
};

struct GoalCalendarDay {
  DateKey date;
  std::optional<double> value;  // 0 to 1
  std::string title;
  bool future = false;  // after today, or before the goal started
};

struct GoalCalendarWeek {
  std::string label;  // "Week of Dec 7"
  std::vector<GoalCalendarDay> days;
};

struct GoalFact {
  std::string title;
  std::string text;
};

struct GoalCalendar {
  std::string measureId;
  std::string weeksText;  // "8 weeks"
  std::string description;
  std::vector<GoalCalendarWeek> weeks;
  std::string from;  // the first Monday
  std::string to;    // "Today" or the last Sunday
  std::string shownTitle;
  std::vector<GoalFact> facts;  // the check-in fact's title is the vocabulary's
  std::string checkInFact;      // "Once a week. 3 days with a check-in in 8 weeks."
  std::optional<std::string> streak;
  std::vector<std::string> key;
};

struct GoalActionRow {
  std::string actionId;
  std::string text;
  ActionKind kind = ActionKind::task;
  bool checked = false;
  std::string spoken;  // "Stretch: done today"
  std::string line;    // "Every day. Done today", "Due tomorrow", "One time"
  std::optional<std::string> note;
  std::optional<std::string> link;  // as stored; drawn as a link only when clickable
  std::optional<std::string> host;  // what the list shows of it
};

struct GoalHelpChip {
  std::string goalId;
  std::string name;
  bool pressed = false;
};

struct GoalConnections {
  std::string state;  // "active", "alone" (no other active goal) or "inactive"
  std::optional<std::string> note;  // for "alone" and "inactive"
  std::string groupLabel;           // "Goals that Walk more helps"
  std::vector<GoalHelpChip> helps;
  std::vector<GoalHelpChip> helpedBy;
  std::optional<std::string> supports;  // "Family: Walk together"
};

struct GoalJournalEntry {
  std::string entryId;
  std::optional<int> mood;        // 1 to 5
  Face moodFace = Face::none;     // the face a feeling of that level reads as
  std::optional<std::string> moodTitle;  // "Mood: Good"
  std::optional<std::string> felt;       // "Felt good"
  std::string day;  // "Today", "Yesterday", "Dec 3"
  std::string text;
  std::optional<std::string> link;
  std::optional<std::string> host;
};

// What makes the last completed week's score: each way to know with its
// result and its share of the goal's score.
struct GoalWhyRow {
  std::string measureId;
  std::string label;
  std::string result;  // "52,000 steps", "No check-in"
  std::optional<double> score;
  std::string scoreText;
  double weight = 0;  // 0 to 1; 0 for a way to know without a score
  std::string everyday;
  std::string business;
};

struct GoalWhy {
  std::string week;  // "Dec 7 to Dec 13"
  std::optional<double> score;
  std::string summary;
  std::string business;
  std::vector<GoalWhyRow> rows;
};

struct GoalSettingsFacts {
  std::string subtitle;  // "Healthy Me. Started Oct 5."
  std::vector<std::string> areas;
  std::string homeName;
  std::string homeChip;  // "Healthy Me, its home"
  std::vector<GoalScorecardChip> others;  // every other scorecard, with its name
  std::string alsoHint;
  std::string stands;  // "Active. It counts in my score."
  std::string refused;  // the alert when six others are active
};

struct MoveDateChoice {
  int weeks = 0;
  std::string label;  // "4 weeks later"
  DateKey date;
};

struct GoalMoveDate {
  std::string subtitle;  // "Walk more ends Mar 1 now."
  DateKey start;         // the field's first value
  std::vector<MoveDateChoice> choices;
};

struct GoalView {
  bool found = false;
  std::string goalId;
  std::string name;
  GoalState state = GoalState::active;
  bool ended = false;
  // Six other goals of its scorecard are active: making it active is refused.
  bool activeFull = false;
  GoalWhere where;
  std::optional<GoalNotice> notice;
  std::optional<std::string> checkInMeasureId;
  GoalPaceCard pace;
  bool timeToEvaluate = false;
  bool adjustRoute = false;
  std::optional<std::string> lowerTargetMeasureId;
  std::optional<GoalEvaluate> evaluate;  // while `timeToEvaluate`
  std::optional<GoalAdjust> adjust;      // while `adjustRoute`
  bool hasMeasures = false;
  GoalProgress progress;
  GoalWays ways;
  std::optional<GoalCalendar> calendar;
  std::vector<GoalActionRow> actions;
  std::vector<std::string> actionIdeas;  // for a new Me Action, at most six
  GoalConnections connections;
  std::vector<GoalJournalEntry> journal;
  GoalWhy why;
  GoalSettingsFacts settings;
  GoalMoveDate moveDate;
};

GoalView buildGoal(const Plan& plan, const ScoreIndex& index, const DateKey& today, const GoalArgs& args);

// The parts of the page, each from the goal, its index and today.
GoalProgress goalProgress(const ScoreIndex& index, const Goal& goal, const DateKey& today);
GoalCalendar goalCalendar(const ScoreIndex& index, const Goal& goal, const Measure& measure, const DateKey& today);
GoalWhy goalWhy(const ScoreIndex& index, const Goal& goal, const DateKey& today);

// The pace line of a number on the move for the week starting `week`: none
// before the goal's start week, then from the start to the target by the
// share of the goal's time gone at the week's Sunday.
std::optional<double> paceValue(const Measure& measure, const Goal& goal, const WeekKey& week);

// The bounds of a chart of a measure's weekly values: four even steps from the
// step ladder, held to six significant digits.
ChartScale chartScale(const Measure& measure, const std::vector<std::optional<double>>& values);

// Ideas for a new Me Action: the library goal's topics, or those of its name
// and want within its scorecard, leaving out what the goal already has.
std::vector<std::string> actionIdeas(const Plan& plan, const Goal& goal);

}  // namespace lumaro
