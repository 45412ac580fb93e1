// Getting Started: which form the page takes (the Welcome, the first-run
// flow, the hub or a setup flow), the words of each, and a flow's step as
// the person's picks stand. The picks live in the page while a flow runs, so
// the flow's view takes them as arguments; everything it says about them
// (what counts as kept, their order, the foot's status) is decided here.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "getting_started/flow_facts.h"
#include "plan/records.h"
#include "scoring/score_index.h"
#include "views/reading.h"

namespace lumaro {

// ------------------------------------------------------------ the page

struct StartArgs {
  std::optional<std::string> routeId;  // a scorecard id opens its setup flow
};

struct StartStepRow {
  std::string name;
  std::string line;
};

struct StartTag {
  ScorecardId id;
  std::string name;
  std::string hue;
};

struct StartWelcome {
  std::string heading;
  std::string lead;
  std::string start;
  std::string explore;
  std::string time;
  std::string example;
  std::string stepsHeading;
  std::vector<StartStepRow> steps;
  std::string firstScorecard;  // "You start with Healthy Me."
  std::string others;          // " Add the other three whenever you are ready."
  std::string scorecardsLabel;
  std::vector<StartTag> scorecards;
};

struct StartProgress {
  int setUp = 0;
  std::string ringLabel;  // "1 of 4 scorecards set up"
  std::string middle;     // "1/4"
  std::string title;
  std::string line;
  std::string home;  // "Go to Home"
};

struct StartCard {
  ScorecardId id;
  std::string name;
  std::string question;
  std::string hue;
  bool setUp = false;
  std::string chip;  // "Ready" or "Not set up yet"
  // Set up: the score and the counts, and the two buttons.
  std::optional<Reading> reading;
  std::string counts;
  std::string open;
  std::string addGoal;
  std::string addGoalLabel;
  // Not set up: the blurb and what setting up brings, and its button.
  std::string about;
  std::string setUpButton;
  bool primary = false;  // the first scorecard not set up
};

struct StartAboutRow {
  std::string view;  // reflection, profile or personality
  std::string title;
  std::string line;
};

struct StartHub {
  std::string heading;
  std::string sub;
  StartProgress progress;
  std::string cardsHeading;
  std::vector<StartCard> cards;
  std::string aboutHeading;
  std::vector<StartAboutRow> about;
};

struct StartView {
  std::string form;  // "welcome", "flow" (the first run) or "hub"
  // The first view of the hub's state: the setup flow of the scorecard the
  // route names, when it is not set up yet.
  std::optional<ScorecardId> opening;
  // Names the plan in the flows' memory: a new plan has a new one.
  std::string planKey;
  // The scorecards whose statements "Get to know me" shows: those set up, in
  // scorecard order, or the first alone when none is.
  std::vector<ScorecardId> knowMe;
  std::optional<StartWelcome> welcome;
  std::optional<StartHub> hub;
};

StartView buildStart(const Plan& plan, const ScoreIndex& index, const DateKey& today, const StartArgs& args);

// ------------------------------------------------------------ a flow

struct StartFlowArgs {
  FlowArgs flow;                  // the scorecard, the picks and the person's order
  bool first = false;             // the first run, with all five steps
  std::optional<int> step;        // the step shown; none asks where to start
  std::optional<int> remembered;  // the step the flow's memory holds
  bool keepError = false;         // Continue was pressed with nothing kept
};

struct StartFlowStep {
  std::string name;   // reflection, knowme, profile, borrow, rank
  std::string label;  // its dot's label
};

struct StartStatus {
  std::string text;
  bool error = false;
  bool check = false;
};

struct StartFlowView {
  std::vector<StartFlowStep> steps;
  int index = 0;
  std::string step;  // the name of the step shown
  bool nameMissing = false;  // the first step's Continue stops for the name
  std::string memoryKey;
  std::string scorecardName;
  std::string hue;
  bool chip = false;  // the scorecard's chip beside the dots
  std::string heading;
  std::string sub;
  std::string rankSub;  // the rank step's line, which depends on the free slots
  std::string back;  // the Back button's accessible name
  std::optional<StartStatus> status;
  std::optional<std::string> skip;  // "Skip for now"
  std::string next;                 // "Continue" or the finishing button's words
  bool finishes = false;
  int freeSlots = 0;
  int activeAlready = 0;
  std::vector<std::string> ordered;  // the kept picks' keys in order
  int active = 0;
  int later = 0;
  std::string firstPerson;  // whom the borrow step opens when nobody was opened yet
  // The rank step with nothing kept.
  std::string emptyTitle;
  std::string emptyLine;
  std::string emptyButton;
};

StartFlowView buildStartFlow(const Plan& plan, const StartFlowArgs& args);

}  // namespace lumaro
