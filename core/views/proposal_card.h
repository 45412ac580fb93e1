// A proposal as a card shows it: what it is about, why, the context of its
// goal or scorecards, each option that still fits with its words, and what
// the approve button says. The approvals page, the weekly review and the
// goal page draw the same card.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "plan/records.h"
#include "scoring/faces.h"
#include "scoring/score_index.h"
#include "views/proposal_words.h"

namespace lumaro {

// A step of a vital few batch: the item, its goal and the face of that goal's
// last completed week.
struct VitalStepRow {
  std::string item;
  std::string goalLine;  // "For Walk more"
  Face face = Face::none;
};

struct CardOption {
  std::string id;
  std::string label;
  OptionWords words;
  bool suggested = false;   // the proposal's own first option
  bool opensCheckIn = false;  // approving it opens the check-in dialog
  std::vector<VitalStepRow> steps;  // for a vital few option
};

struct CardGoal {
  std::optional<double> score;  // last completed week; none while provisional
  std::string paceText;
  std::string daysLeftText;
  std::optional<std::string> why;
};

struct CardBalanceItem {
  ScorecardId scorecardId = ScorecardId::healthy;
  std::string name;
  std::optional<double> score;
  std::string hue;
};

struct ProposalCard {
  std::string id;
  ProposalKind kind = ProposalKind::courseCorrection;
  std::string kindLabel;
  std::string icon;
  std::optional<std::string> proposed;  // "Proposed yesterday"; none when raised today
  std::string title;
  std::string reason;
  std::optional<CardGoal> goal;
  std::vector<CardBalanceItem> balance;  // for a balance proposal
  std::vector<CardOption> options;       // only those that still fit
  bool choose = false;          // more than one option: radio choices
  bool ifYouApprove = false;    // one option that changes the plan
  std::string approveLabel;     // "Approve", or the lone option's label when it changes nothing
};

ProposalCard proposalCard(const Plan& plan, const ScoreIndex& index, const DateKey& today, const Proposal& proposal);

// The last completed week's score of a goal; none while only this week has one.
std::optional<double> completedScore(const ScoreIndex& index, const Goal& goal, const DateKey& today);

}  // namespace lumaro
