/*
 * Writes a ProposalCard as one JSON object through the JsonWriter, with writeOption emitting each
 * option together with its vital-few steps. Optional values go through optionalMember and
 * optionalNumberMember, and enums go out by name, not by number.
 */
#include "views/proposal_card_json.h"

#include "plan/names.h"

namespace lumaro {
namespace {

void writeOption(JsonWriter& out, const CardOption& option) {
  out.startObject();
  member(out, "id", option.id);
  member(out, "label", option.label);
  member(out, "effect", option.words.effect);
  member(out, "done", option.words.done);
  flagMember(out, "changesPlan", option.words.changesPlan);
  flagMember(out, "suggested", option.suggested);
  flagMember(out, "opensCheckIn", option.opensCheckIn);
  out.key("steps");
  // steps is always written; options that are not vital few get an empty array.
  out.startArray();
  for (const VitalStepRow& step : option.steps) {
    out.startObject();
    member(out, "item", step.item);
    member(out, "goalLine", step.goalLine);
    // The face enum is written by its name through faceName.
    member(out, "face", faceName(step.face));
    out.endObject();
  }
  out.endArray();
  out.endObject();
}

}  // namespace

void writeProposalCard(JsonWriter& out, const ProposalCard& card) {
  out.startObject();
  member(out, "id", card.id);
  member(out, "kind", nameOf(card.kind));
  member(out, "kindLabel", card.kindLabel);
  member(out, "icon", card.icon);
  optionalMember(out, "proposed", card.proposed);
  member(out, "title", card.title);
  member(out, "reason", card.reason);
  out.key("goal");
  // Without goal context the goal key is still written, holding null.
  if (card.goal) {
    out.startObject();
    optionalNumberMember(out, "score", card.goal->score);
    member(out, "paceText", card.goal->paceText);
    member(out, "daysLeftText", card.goal->daysLeftText);
    optionalMember(out, "why", card.goal->why);
    out.endObject();
  } else {
    out.null();
  }
  out.key("balance");
  // balance is an empty array for every kind except balance.
  out.startArray();
  for (const CardBalanceItem& item : card.balance) {
    out.startObject();
    member(out, "scorecardId", nameOf(item.scorecardId));
    member(out, "name", item.name);
    optionalNumberMember(out, "score", item.score);
    member(out, "hue", item.hue);
    out.endObject();
  }
  out.endArray();
  out.key("options");
  out.startArray();
  // Options come out in the card's order, which keeps the stored order of the options that still
  // fit.
  for (const CardOption& option : card.options) writeOption(out, option);
  out.endArray();
  flagMember(out, "choose", card.choose);
  flagMember(out, "ifYouApprove", card.ifYouApprove);
  member(out, "approveLabel", card.approveLabel);
  out.endObject();
}

}  // namespace lumaro
