/*
 * Writes an ApprovalsView as one JSON object with its keys in a fixed order, handing each card to
 * writeProposalCard.
 */
#include "views/approvals_json.h"

#include "views/proposal_card_json.h"

namespace lumaro {

void writeApprovals(JsonWriter& out, const ApprovalsView& view) {
  out.startObject();
  out.key("approveAll");
  // A missing tile is written as an explicit null rather than being left out.
  if (view.approveAll) {
    out.startObject();
    member(out, "title", view.approveAll->title);
    member(out, "text", view.approveAll->text);
    out.endObject();
  } else {
    out.null();
  }
  flagMember(out, "waitingHeading", view.waitingHeading);
  numberMember(out, "headingLevel", view.headingLevel);
  optionalMember(out, "primaryId", view.primaryId);
  out.key("cards");
  out.startArray();
  for (const ProposalCard& card : view.cards) writeProposalCard(out, card);
  out.endArray();
  member(out, "emptyAction", view.emptyAction);
  out.key("earlier");
  out.startArray();
  for (const EarlierRow& row : view.earlier) {
    out.startObject();
    member(out, "id", row.id);
    flagMember(out, "approved", row.approved);
    member(out, "title", row.title);
    member(out, "line", row.line);
    member(out, "chip", row.chip);
    out.endObject();
  }
  out.endArray();
  out.endObject();
}

}  // namespace lumaro
