/*
 * Builds the approvals page from a plan's proposals. Waiting proposals are gathered in kind order,
 * and each becomes a card through proposalCard. approveAllTile decides whether an Approve all tile
 * shows, and that choice sets the Waiting heading, the level of the card headings and whether one
 * card is marked primary. Decided proposals become earlier rows, newest decision first, each with
 * a one-line summary, and approveAllToast words the outcome once Approve all has run.
 */
#include "views/approvals.h"

#include <algorithm>

#include "plan/json_object.h"
#include "scoring/calendar.h"
#include "wording/dates.h"

namespace lumaro {
namespace {

// True only when the first option parses as a JSON object whose change type is open; no options or
// unreadable JSON count as not opening a page.
bool firstOpensAPage(const Proposal& proposal) {
  if (proposal.options.empty()) return false;
  rapidjson::Document change;
  const std::string& text = proposal.options.front().change;
  change.Parse(text.c_str(), text.size());
  return !change.HasParseError() && change.IsObject() && changeTypeOf(change) == "open";
}

std::optional<ApproveAllTile> approveAllTile(const std::vector<const Proposal*>& waiting) {
  const int n = static_cast<int>(waiting.size());
  const int opening = static_cast<int>(
      std::count_if(waiting.begin(), waiting.end(), [](const Proposal* p) { return firstOpensAPage(*p); }));
  // No tile for fewer than two waiting, or when every one of them only opens a page. Example:
  // three waiting with one that opens gives the title 3 proposals are waiting and adds so 1 will
  // stay here.
  if (n < 2 || opening == n) return std::nullopt;
  ApproveAllTile tile;
  tile.title = std::to_string(n) + " proposals are waiting";
  tile.text = "Approve all takes the first choice of each proposal and skips the ones that only open a screen";
  if (opening > 0) tile.text += ", so " + std::to_string(opening) + " will stay here";
  tile.text += ".";
  return tile;
}

std::string earlierLine(const Proposal& p, const DateKey& today) {
  std::string line(proposalKindLabel(p.kind));
  // The chosen option is named only for an approved proposal with more than one option; a chosen
  // id that matches no option adds nothing.
  if (p.state == ProposalState::approved && p.options.size() > 1 && p.chosenOptionId)
    for (const ProposalOption& o : p.options)
      if (o.id == *p.chosenOptionId) line += " · Chose: " + o.label;
  if (p.state == ProposalState::approved && p.partial)
    line += " · Added " + std::to_string(static_cast<long long>(p.partial->added)) + " of " +
            std::to_string(static_cast<long long>(p.partial->of)) + " steps";
  // A proposal with no decision time falls back on its creation time for the day shown.
  line += " · " + relativeDay(dayKey(p.decidedAt.value_or(p.createdAt)), today);
  return line;
}

std::vector<EarlierRow> earlierRows(const Plan& plan, const DateKey& today) {
  std::vector<const Proposal*> decided;
  for (const Proposal& p : plan.proposals)
    if (p.state != ProposalState::waiting) decided.push_back(&p);
  // Newest decision first; equal times fall back to kind order, and the stable sort keeps plan
  // order after that.
  std::stable_sort(decided.begin(), decided.end(), [](const Proposal* a, const Proposal* b) {
    const Time at = a->decidedAt.value_or(a->createdAt);
    const Time bt = b->decidedAt.value_or(b->createdAt);
    if (at != bt) return at > bt;
    return proposalKindOrder(a->kind) < proposalKindOrder(b->kind);
  });
  std::vector<EarlierRow> rows;
  for (const Proposal* p : decided) {
    const bool approved = p->state == ProposalState::approved;
    rows.push_back({p->id, approved, p->title, earlierLine(*p, today),
                    approved ? (p->partial ? "Approved in part" : "Approved") : "Dismissed"});
  }
  return rows;
}

}  // namespace

std::vector<const Proposal*> waitingInKindOrder(const Plan& plan) {
  std::vector<const Proposal*> waiting;
  for (const Proposal& p : plan.proposals)
    if (p.state == ProposalState::waiting) waiting.push_back(&p);
  // Stable, so proposals of one kind keep their plan order.
  std::stable_sort(waiting.begin(), waiting.end(), [](const Proposal* a, const Proposal* b) {
    return proposalKindOrder(a->kind) < proposalKindOrder(b->kind);
  });
  return waiting;
}

ApprovalsView buildApprovals(const Plan& plan, const ScoreIndex& index, const DateKey& today, const ApprovalsArgs&) {
  ApprovalsView view;
  const std::vector<const Proposal*> waiting = waitingInKindOrder(plan);
  view.approveAll = approveAllTile(waiting);
  // The tile takes the place of the Waiting heading, and card titles drop to level 2 under it;
  // only a lone waiting card, which never gets a tile, is marked primary.
  view.waitingHeading = !view.approveAll && !waiting.empty();
  view.headingLevel = view.approveAll ? 2 : 3;
  if (!view.approveAll && waiting.size() == 1) view.primaryId = waiting.front()->id;
  for (const Proposal* p : waiting) view.cards.push_back(proposalCard(plan, index, today, *p));
  view.emptyAction = plan.goals.empty() ? "Get started" : "Check in";
  view.earlier = earlierRows(plan, today);
  return view;
}

std::string approveAllToast(int approved, int stale) {
  // Plural unless exactly one, so 0 reads Approved 0 proposals; the stale clause shows only when
  // some did not fit, saying it for one and them for more.
  std::string text = "Approved " + std::to_string(approved) + (approved == 1 ? " proposal" : " proposals");
  if (stale > 0)
    text += ". " + std::to_string(stale) + " no longer fit your plan, so nothing changed for " +
            (stale > 1 ? "them" : "it");
  return text;
}

}  // namespace lumaro
