// One scorecard in full: its score and what is working, four weekly figures,
// its goals in rank order, the goals that count here from elsewhere, the
// six-week comparison, effort by area, Later and Done, and what last week's
// score is made of.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "plan/records.h"
#include "scoring/score_index.h"
#include "views/ranking_announcements.h"
#include "views/reading.h"

namespace lumaro {

struct ScorecardArgs {
  ScorecardId id = ScorecardId::healthy;
};

struct ScorecardPick {
  std::string goalId;
  std::string name;
  Reading reading;
};

// A small card: a label, a value, a line about the week before and how it changed.
struct ScorecardFigure {
  std::string label;
  std::string value;
  std::string before;             // "Week before: 4", "No week before yet"
  std::optional<Trend> change;    // none when there is no week before
  std::optional<std::string> changeText;  // "+2", "-1", "0"; the score's delta chip
};

struct ScorecardGoalRow {
  std::string goalId;
  std::string name;
  std::string area;
  int rank = 1;            // position, 1 first
  std::string rankOf;      // " of 3"
  std::string rankTitle;   // "Rank 1 of 3"
  Reading reading;
  double ring = 0;         // 0 to 1
  std::string ringLabel;   // "Good, 75%"
  std::string target;      // the first measure in words, or "No target yet"
  std::string status;      // the line under the status word
  int daysLeft = 0;
  int totalDays = 1;
  int journal = 0;
  std::string journalLabel;  // "Journal for Walk more: 2 entries"
  std::string journalTitle;  // "Journal: 2 entries"
  std::string dragLabel;
  std::string upLabel;
  std::string downLabel;
};

struct ScorecardOtherGoal {
  std::string goalId;
  std::string name;
  std::string line;  // "My Body, from Healthy Me"; "My Body, 4 days a week"
  Reading reading;
  std::string makeActive;  // "Make active: Walk more" (Later only)
};

struct ScorecardEffortRow {
  std::string area;
  std::string goals;  // "No active goal", "2 goals"
  int count = 0;
  std::optional<double> bar;  // percent of the widest; none for 0
};

// What last week's score is made of: each counted goal with its score and
// its rank weight; the points each adds up to the score.
struct ScorecardWhyRow {
  std::string goalId;
  std::string name;
  std::optional<double> score;
  std::string scoreText;
  double weight = 0;   // n for the first of n ranked goals, 1 for the last and for an also-in goal
  double share = 0;    // weight over the counted weights; 0 without a score
  double points = 0;   // score times share: the rows add up to the score
  bool pulledDown = false;
  std::string everyday;
  std::string business;
};

struct ScorecardWhy {
  std::string week;  // "Dec 7 to Dec 13"
  std::optional<double> score;
  std::string summary;
  std::string business;
  std::optional<std::string> pulledDown;  // the sentence naming the goal
  std::vector<ScorecardWhyRow> rows;
};

struct ScorecardView {
  ScorecardId id = ScorecardId::healthy;
  std::string name;
  std::string title;  // the name, with the business name in brackets when business terms are on
  std::string question;
  std::vector<std::string> areas;
  std::string hue;
  bool businessTerms = false;
  bool hasGoals = false;
  bool full = false;
  std::string addFirst;  // "Add your first goal in Healthy Me"

  // The score card.
  std::string scoreLabel;  // "Healthy Me score"
  Reading reading;
  std::optional<std::string> meaning;  // the face's meaning, in bold, for a completed week
  std::optional<std::string> sentence;
  bool adjust = false;
  std::optional<ScorecardPick> best;
  std::optional<ScorecardPick> attention;

  std::vector<ScorecardFigure> figures;

  // The goals section.
  std::string goalsTitle;
  std::string goalsCount;  // "3 of 6 active"
  std::optional<std::string> onlyAlso;  // no ranked goal, but also-in goals
  std::optional<std::string> hint;      // with two or more ranked goals
  std::vector<ScorecardGoalRow> goals;
  std::vector<ScorecardOtherGoal> alsoIn;
  RankingAnnouncements announce;

  // The six-week comparison.
  std::optional<std::string> chartEmpty;
  std::vector<std::string> chartLabels;
  std::vector<std::optional<double>> lastSix;
  std::vector<std::optional<double>> sixBefore;
  int chartFloor = 0;
  std::string chartLabel;
  std::optional<std::string> chartNote;

  // Effort by area.
  std::string effortTitle;
  std::string effortTotal;
  std::vector<ScorecardEffortRow> effort;

  // Later and Done.
  std::string laterCount;
  std::optional<std::string> fullLine;
  std::vector<ScorecardOtherGoal> later;
  std::string doneCount;
  std::vector<ScorecardOtherGoal> done;

  ScorecardWhy why;
};

ScorecardView buildScorecard(const Plan& plan, const ScoreIndex& index, const DateKey& today,
                             const ScorecardArgs& args);

// What last week's score of the scorecard is made of, weighted as the
// scoring engine weighs it.
ScorecardWhy scorecardWhy(const Plan& plan, const ScoreIndex& index, ScorecardId id, const DateKey& today);

}  // namespace lumaro
