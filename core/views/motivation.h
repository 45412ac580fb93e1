// Motivation in one view: the mission and vision with their examples, every
// active goal's why by scorecard, the goals that had a hard stretch lifted to
// the top, and the keepsakes with their links as the link rule allows them.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "plan/records.h"
#include "scoring/faces.h"
#include "scoring/score_index.h"

namespace lumaro {

struct MotivationArgs {};

struct MotivationGoal {
  std::string goalId;
  std::string name;
  std::string why;
  std::string whyLabel;  // "my why for {name}"
  ScorecardId scorecard = ScorecardId::healthy;
  std::string scorecardName;
  std::string hue;
  std::optional<double> score;  // none while the goal's view is this week so far
  Face face = Face::none;
};

struct MotivationScorecard {
  ScorecardId id = ScorecardId::healthy;
  std::string name;
  std::string blurb;
  std::string hue;
  bool noActiveGoal = false;  // offers "Add a goal"
  std::optional<std::string> empty;   // "No active goals here yet."; all lifted: where they went
  std::optional<std::string> lifted;  // "One more goal is under Worth remembering ..."
  std::vector<MotivationGoal> goals;
};

struct KeepsakeRow {
  std::string id;
  KeepsakeKind kind = KeepsakeKind::note;
  std::string kindName;  // "Quote", "Link", "Note"
  std::string text;
  std::optional<std::string> href;       // the address to open, only when the link rule takes it
  std::optional<std::string> linkLabel;  // its host, or the stored address as plain text
};

struct MotivationText {
  std::string value;
  std::string hint;  // the vocabulary's explanation, shown while empty
  std::vector<std::string> examples;
};

struct MotivationView {
  MotivationText mission;
  MotivationText vision;
  std::string whysTitle;  // "My whys", with the business term when asked for
  std::vector<MotivationGoal> hardStretch;  // lowest score first
  std::vector<MotivationScorecard> scorecards;
  std::vector<KeepsakeRow> keepsakes;  // newest first, as the plan keeps them
};

MotivationView buildMotivation(const Plan& plan, const ScoreIndex& index, const DateKey& today,
                               const MotivationArgs& args);

// A goal had a hard stretch when its score (not this week so far) reads as
// slipping or off course.
bool hadHardStretch(std::optional<double> score);

// What a keepsake as typed would be saved as, or the sentence that says why
// it cannot be.
struct KeepsakeCheck {
  std::optional<std::string> problem;
  std::optional<std::string> field;  // "link" or "text": the box to mark
  KeepsakeKind kind = KeepsakeKind::quote;
  std::string text;
  std::optional<std::string> link;
};
KeepsakeCheck checkKeepsake(KeepsakeKind kind, std::string_view text, std::string_view link);

}  // namespace lumaro
