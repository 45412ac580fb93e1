// The ready-made goals page: the goal library to browse by scorecard and
// search, each goal with its target in words and whether the plan already
// holds a goal made from it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "plan/records.h"
#include "scoring/score_index.h"

namespace lumaro {

struct CommunityArgs {
  std::optional<ScorecardId> scorecard;  // none: all four
  std::string query;                     // every word must occur in a goal's words
};

struct CommunityChip {
  std::string value;  // "all" or a scorecard id
  std::string label;
  bool pressed = false;
};

struct CommunityGoal {
  std::string id;
  std::string scorecardId;
  std::string hue;     // the scorecard's colour as the plan has it
  std::string target;  // the first way to know's target, without an end date
  std::string area;
  std::string name;
  std::string want;
  bool inPlan = false;     // a goal of the plan was made from it
  std::string toast;       // said once it is added as an active goal
  std::string toastLater;  // said once it is added to Later
};

struct CommunityGroup {
  std::string scorecardId;
  std::string heading;  // the scorecard's name; empty when one scorecard is chosen
  std::vector<CommunityGoal> goals;
};

struct CommunityView {
  std::vector<CommunityChip> chips;
  std::vector<CommunityGroup> groups;  // scorecards with goals to show, in the fixed order
  std::string emptyTitle;  // with emptyText, when no goal is shown
  std::string emptyText;
};

CommunityView buildCommunity(const Plan& plan, const ScoreIndex& index, const DateKey& today, const CommunityArgs& args);

}  // namespace lumaro
