/*
 * Writes a FrameView as one JSON object: the person, the waiting count, and an array of
 * scorecards. Each scorecard carries both its plan hue and its built-in hue.
 */
#include "views/frame_json.h"

#include "plan/names.h"

namespace lumaro {
namespace {

void writeScorecard(JsonWriter& out, const FrameScorecard& shown) {
  const Scorecard& card = shown.card;
  out.startObject();
  member(out, "id", nameOf(card.id));
  member(out, "name", card.name);
  member(out, "businessName", card.businessName);
  member(out, "question", card.question);
  out.key("areas");
  out.startArray();
  // Areas go out as a plain array of strings, in the card's own order.
  for (const std::string& area : card.areas) out.string(area);
  out.endArray();
  member(out, "blurb", card.blurb);
  member(out, "hue", card.hue);
  member(out, "builtInHue", shown.builtInHue);
  out.key("custom");
  // custom is true for a card the plan overrides. In the frame test, renaming People sets it while
  // Money stays false.
  out.boolean(card.custom);
  out.endObject();
}

}  // namespace

void writeFrame(JsonWriter& out, const FrameView& frame) {
  out.startObject();
  out.key("person");
  out.startObject();
  member(out, "letter", frame.person.letter);
  member(out, "name", frame.person.name);
  out.key("points");
  out.number(frame.person.points);
  member(out, "pointsText", frame.person.pointsText);
  out.endObject();
  out.key("waiting");
  out.number(frame.waiting);
  out.key("scorecards");
  out.startArray();
  for (const FrameScorecard& card : frame.scorecards) writeScorecard(out, card);
  out.endArray();
  out.endObject();
}

}  // namespace lumaro
