/*
 * Writes a built review view as one JSON object, with members in a fixed order that follows the
 * review's steps. Standings are written as nested objects, face values go out as face names and
 * scorecard ids as names. Each step's change text is inserted raw, not quoted. The output has a
 * slipped array but none for lifted goals, which reach it through the summary sentence, and
 * rankedGoals and behind are not written.
 */
#include "views/review_json.h"

#include "plan/names.h"
#include "views/proposal_card_json.h"

namespace lumaro {
namespace {

void writeStanding(JsonWriter& out, std::string_view name, const Standing& standing) {
  out.key(name);
  out.startObject();
  optionalNumberMember(out, "score", standing.score);
  optionalNumberMember(out, "previous", standing.previous);
  // An absent change is written as an explicit null, not left out.
  out.key("change");
  if (standing.change) out.number(*standing.change);
  else out.null();
  // series is written one entry per week, in the same order as weekLabels.
  numbersMember(out, "series", standing.series);
  out.endObject();
}

void writeGoalRow(JsonWriter& out, const ReviewGoalRow& row) {
  out.startObject();
  member(out, "goalId", row.goalId);
  member(out, "name", row.name);
  member(out, "scorecardId", nameOf(row.scorecardId));
  member(out, "scorecardName", row.scorecardName);
  writeStanding(out, "standing", row.standing);
  member(out, "face", faceName(row.face));
  member(out, "faceWord", row.faceWord);
  optionalMember(out, "scoreText", row.scoreText);
  // The behind flag is not written; paceText carries the pace to the reader.
  member(out, "paceText", row.paceText);
  optionalMember(out, "why", row.why);
  member(out, "openSpoken", row.openSpoken);
  out.endObject();
}

}  // namespace

void writeReview(JsonWriter& out, const ReviewView& view) {
  out.startObject();
  member(out, "thisWeek", view.thisWeek);
  member(out, "week", view.week);
  member(out, "range", view.range);
  textsMember(out, "weekLabels", view.weekLabels);
  flagMember(out, "hasHistory", view.hasHistory);
  flagMember(out, "done", view.done);
  member(out, "line", view.line);
  member(out, "doneLine", view.doneLine);
  member(out, "emptyAction", view.emptyAction);
  member(out, "doneText", view.doneText);
  writeStanding(out, "overall", view.overall);
  member(out, "overallFace", faceName(view.overallFace));
  member(out, "overallScoreText", view.overallScoreText);
  member(out, "overallLabel", view.overallLabel);
  member(out, "summary", view.summary);
  member(out, "scorecardsLine", view.scorecardsLine);
  out.key("scorecards");
  out.startArray();
  for (const ReviewScorecard& card : view.scorecards) {
    out.startObject();
    member(out, "id", nameOf(card.id));
    member(out, "name", card.name);
    member(out, "hue", card.hue);
    writeStanding(out, "standing", card.standing);
    member(out, "face", faceName(card.face));
    member(out, "status", card.status);
    member(out, "spoken", card.spoken);
    out.endObject();
  }
  out.endArray();
  out.key("slipped");
  out.startArray();
  for (const ReviewGoalRow& row : view.slipped) writeGoalRow(out, row);
  out.endArray();
  out.key("quiet");
  out.startArray();
  for (const QuietRow& row : view.quiet) {
    out.startObject();
    member(out, "goalId", row.goalId);
    member(out, "name", row.name);
    member(out, "scorecardName", row.scorecardName);
    member(out, "measureId", row.measureId);
    member(out, "checkInSpoken", row.checkInSpoken);
    out.endObject();
  }
  out.endArray();
  out.key("cards");
  out.startArray();
  for (const ProposalCard& card : view.cards) writeProposalCard(out, card);
  out.endArray();
  out.key("next");
  out.startObject();
  optionalMember(out, "proposalId", view.next.proposalId);
  out.key("steps");
  out.startArray();
  for (const ReviewStep& step : view.next.steps) {
    out.startObject();
    member(out, "item", step.item);
    member(out, "goalLine", step.goalLine);
    member(out, "face", faceName(step.face));
    optionalMember(out, "motivation", step.motivation);
    flagMember(out, "inMeDos", step.inMeDos);
    out.key("change");
    // raw inserts the text as it stands, so step.change must already be valid JSON; stepOf fills
    // it with canonicalJson.
    out.raw(step.change);
    out.endObject();
  }
  out.endArray();
  numberMember(out, "fresh", view.next.fresh);
  // addLabels has fresh plus one entries, indexed by how many steps are ticked.
  textsMember(out, "addLabels", view.next.addLabels);
  out.endObject();
  out.endObject();
}

}  // namespace lumaro
