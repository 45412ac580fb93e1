// Home in one view: the heading, the plan's reading and balance, the four
// scorecard tiles, the Me Dos that matter today, what is due and the habits,
// the goals that most need attention and the profile. Home redraws from it
// after every change, so it holds only what Home shows and is built from the
// plan's score index.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "plan/records.h"
#include "scoring/score_index.h"
#include "views/reading.h"

namespace lumaro {

struct HomeArgs {
  // Me Dos ticked on this visit: they rank as if still open, so a tick never
  // makes a row jump away.
  std::vector<std::string> ticked;
};

struct HomeBalanceItem {
  ScorecardId id;
  std::string name;
  std::string hue;
  std::optional<double> score;
};

struct HomeBalance {
  std::string title;
  std::vector<HomeBalanceItem> items;
  bool apart = false;  // 25 points or more between completed-week scores
  std::optional<std::string> line;
};

struct HomeScorecard {
  ScorecardId id;
  std::string name;
  std::string businessName;
  std::string question;
  std::string hue;
  bool empty = true;  // no active goal of its own and none shown here through alsoIn
  std::string setUp;
  std::string sparkLabel;
  Reading reading;
};

struct HomeToDo {
  std::string meDoId;
  std::string item;
  bool done = false;
  std::optional<std::string> motivation;
  std::optional<std::string> due;   // "Due today", "Due tomorrow", "Due Jan 5"
  std::optional<std::string> chip;  // the reason, unless the due label says it
};

struct HomeDue {
  std::string measureId;
  std::string label;
  std::string goalName;
};

struct HomeHabit {
  std::string actionId;
  std::string text;
  bool done = false;
  std::string rhythm;  // "Every day", "Every week, done Monday"
  std::string goalName;
};

struct HomeGoalStreak {
  std::string name;
  std::string text;  // follows the name
};

struct HomeFocusGoal {
  std::string goalId;
  std::string name;
  std::string why;
  Reading reading;
};

struct HomeView {
  DateKey today;
  std::string date;  // "Tuesday, Dec 15"
  std::string greeting;
  bool hasActiveGoal = false;

  struct {
    std::string title;
    std::string subtitle;
    Reading reading;
  } plan;

  HomeBalance balance;

  int sparkFloor = 0;  // shared by the four sparklines, so their heights compare
  std::vector<HomeScorecard> scorecards;

  struct {
    bool any = false;
    std::string empty;
    std::string add;
    std::vector<HomeToDo> items;  // the first five, most urgent first
  } toDo;

  struct {
    std::string empty;
    std::string streak;
    std::optional<HomeGoalStreak> goalStreak;
    std::vector<HomeDue> due;
    std::vector<HomeHabit> habits;
  } inAction;

  struct {
    std::string empty;
    std::string whyTerm;
    std::vector<HomeFocusGoal> goals;  // at most three, lowest last week first
    std::optional<std::string> proposals;  // "2 proposals" while some wait
  } focus;

  struct {
    std::string name;
    std::string initial;
    std::optional<std::string> photo;
    std::string points;
    std::string missionTerm;
    std::string mission;
  } profile;
};

HomeView buildHome(const Plan& plan, const ScoreIndex& index, const DateKey& today, const HomeArgs& args);

// A scorecard's name, hue and score, as the balance compares them.
struct NamedScore {
  ScorecardId id;
  std::string name;
  std::string hue;
  ScoreView view;
};

// The balance across the scorecards: the spread of completed weeks, the
// highest and lowest named (the first of equals in scorecard order).
HomeBalance homeBalance(const std::vector<NamedScore>& cards);

// The order Focus on Me lists goals in: scored last week first, lowest
// first; then by rank and scorecard. Indexes into `goals` and `views`.
std::vector<std::size_t> focusOrder(const std::vector<const Goal*>& goals, const std::vector<ScoreView>& views);

// Days in a row with a check-in of any measure, ending today (or yesterday
// while today has none).
int dayStreak(const ScoreIndex& index, const DateKey& today);

// "Due today", "Due tomorrow", "Due yesterday" or "Due Jan 5"; none without a due date.
std::optional<std::string> homeDueLabel(const MeDo& meDo, bool dueToday, const DateKey& today);

}  // namespace lumaro
