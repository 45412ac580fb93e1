// The approvals page, "Ovrin": the waiting proposals as cards in kind order,
// the "Approve all" tile when it would do something, what to do when nothing
// waits, and the record of earlier decisions.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "plan/records.h"
#include "scoring/score_index.h"
#include "views/proposal_card.h"

namespace lumaro {

struct ApprovalsArgs {};

struct ApproveAllTile {
  std::string title;  // "3 proposals are waiting"
  std::string text;   // "Approve all takes the first choice ..., so 1 will stay here."
};

struct EarlierRow {
  std::string id;
  bool approved = false;
  std::string title;
  std::string line;  // "Course correction · Chose: Move the date · Today"
  std::string chip;  // "Approved", "Approved in part" or "Dismissed"
};

struct ApprovalsView {
  std::optional<ApproveAllTile> approveAll;
  bool waitingHeading = false;  // "Waiting" above the cards
  int headingLevel = 3;         // of each card's title
  std::optional<std::string> primaryId;
  std::vector<ProposalCard> cards;
  std::string emptyAction;  // "Check in" when the plan has a goal, else "Get started"
  std::vector<EarlierRow> earlier;  // newest decision first
};

ApprovalsView buildApprovals(const Plan& plan, const ScoreIndex& index, const DateKey& today,
                             const ApprovalsArgs& args);

// The waiting proposals in the order cards stand: kind order, then plan order.
std::vector<const Proposal*> waitingInKindOrder(const Plan& plan);

// The toast after "Approve all": "Approved 2 proposals", and what no longer fit.
std::string approveAllToast(int approved, int stale);

}  // namespace lumaro
