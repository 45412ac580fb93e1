// The weekly review: last completed week against the week before, in four
// steps (what moved, what slipped, what to adjust, next week). The facts are
// worked out on each draw from the scores; the words say them.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "plan/records.h"
#include "scoring/faces.h"
#include "scoring/score_index.h"
#include "scoring/views.h"
#include "views/proposal_card.h"

namespace lumaro {

struct ReviewArgs {};

// Where a goal, a scorecard or the plan stands after last week; no score and
// no previous while its view only has this week so far.
struct Standing {
  std::optional<double> score;
  std::optional<double> previous;
  std::optional<int> change;
  std::vector<std::optional<double>> series;
};

Standing standingOf(const ScoreView& view);

// "rose 7 points to Good", "held at So-so", "had no check-in", ...
std::string standingSentence(const Standing& standing);

// "up 3 points from the week before", "level with the week before", ...
std::string comparisonWords(const Standing& standing);

struct ReviewScorecard {
  ScorecardId id = ScorecardId::healthy;
  std::string name;
  std::string hue;
  int rankedGoals = 0;
  Standing standing;
  Face face = Face::none;
  std::string status;   // "Good, 72%", "No check-in yet" or "No active goal yet"
  std::string spoken;   // "Healthy Me, weekly scores for 12 weeks ending Dec 13"
};

struct ReviewGoalRow {
  std::string goalId;
  std::string name;
  ScorecardId scorecardId = ScorecardId::healthy;
  std::string scorecardName;
  Standing standing;
  Face face = Face::none;
  std::string faceWord;  // or "No check-in yet"
  std::optional<std::string> scoreText;
  std::string paceText;
  bool behind = false;
  std::optional<std::string> why;
  std::string openSpoken;  // "Open Walk more"
};

struct QuietRow {
  std::string goalId;
  std::string name;
  std::string scorecardName;
  std::string measureId;      // the first way to know that is not done-or-not
  std::string checkInSpoken;  // "Check in on Walk more"
};

// A small step for next week, as a Me Do to add.
struct ReviewStep {
  std::string item;
  std::string goalLine;  // "For Walk more", empty without a goal
  Face face = Face::none;
  std::optional<std::string> motivation;
  bool inMeDos = false;
  std::string change;  // the addMeDo change, canonical JSON
};

struct ReviewNextWeek {
  std::optional<std::string> proposalId;
  std::vector<ReviewStep> steps;
  int fresh = 0;  // steps not yet Me Dos
  // The add button's words for 0..fresh ticked steps ("Add Me Dos", "Add 1 Me Do", "Add 2 Me Dos").
  std::vector<std::string> addLabels;
};

struct ReviewView {
  WeekKey thisWeek;
  WeekKey week;  // last week's Monday, the week looked at
  std::string range;  // "Dec 7 to Dec 13"
  std::vector<std::string> weekLabels;
  bool hasHistory = false;
  bool done = false;  // this week's review is in reviewsDone
  std::string line;      // under the title, while the review is open
  std::string doneLine;  // the same, once it is done
  std::string emptyAction;  // "Check in" or "Get started", without history
  std::string doneText;     // "You looked at ... Your next review opens on Monday, Dec 21."
  // What moved.
  Standing overall;
  Face overallFace = Face::none;
  std::string overallScoreText;
  std::string overallLabel;  // "Overall, Good"
  std::string summary;
  std::string scorecardsLine;
  std::vector<ReviewScorecard> scorecards;
  // What slipped.
  std::vector<ReviewGoalRow> lifted;
  std::vector<ReviewGoalRow> slipped;
  std::vector<QuietRow> quiet;
  // What to adjust: every waiting proposal but the weekly review, in kind order.
  std::vector<ProposalCard> cards;
  // Next week.
  ReviewNextWeek next;
};

ReviewView buildReview(const Plan& plan, const ScoreIndex& index, const DateKey& today, const ReviewArgs& args);

// The steps the review offers when no vital few proposal names them: the
// engine's vital few picks for this week.
std::vector<ReviewStep> reviewPicks(const Plan& plan, const ScoreIndex& index, const DateKey& today);

}  // namespace lumaro
