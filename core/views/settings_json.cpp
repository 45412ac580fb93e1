/*
 * Writes a SettingsView as one JSON object with "points", "scorecards" and "hues". Every field is
 * written whether or not it is empty, so "empty", "latestLabel" and the "latest" array are always
 * present.
 */
#include "views/settings_json.h"

namespace lumaro {
namespace {

// Writes only the object; writeSettings writes the "points" key before calling it.
void writePoints(JsonWriter& out, const SettingsPoints& points) {
  out.startObject();
  member(out, "total", points.total);
  member(out, "totalWord", points.totalWord);
  member(out, "empty", points.empty);
  member(out, "latestLabel", points.latestLabel);
  out.key("latest");
  out.startArray();
  for (const SettingsPointsLine& line : points.latest) {
    out.startObject();
    member(out, "id", line.id);
    member(out, "reason", line.reason);
    member(out, "day", line.day);
    member(out, "amount", line.amount);
    out.endObject();
  }
  out.endArray();
  out.endObject();
}

// One scorecard card as an object; the plan's values and the built-in ones are written side by
// side.
void writeCard(JsonWriter& out, const SettingsScorecard& card) {
  out.startObject();
  member(out, "id", card.id);
  member(out, "name", card.name);
  member(out, "question", card.question);
  textsMember(out, "areas", card.areas);
  member(out, "hue", card.hue);
  flagMember(out, "custom", card.custom);
  member(out, "builtInName", card.builtInName);
  member(out, "builtInQuestion", card.builtInQuestion);
  textsMember(out, "builtInAreas", card.builtInAreas);
  member(out, "builtInHue", card.builtInHue);
  member(out, "nameHint", card.nameHint);
  member(out, "backLabel", card.backLabel);
  out.endObject();
}

}  // namespace

// Scorecards and hues are written as arrays in the view's own order.
void writeSettings(JsonWriter& out, const SettingsView& view) {
  out.startObject();
  out.key("points");
  writePoints(out, view.points);
  out.key("scorecards");
  out.startArray();
  for (const SettingsScorecard& card : view.scorecards) writeCard(out, card);
  out.endArray();
  out.key("hues");
  out.startArray();
  for (const SettingsHue& hue : view.hues) {
    out.startObject();
    member(out, "hue", hue.hue);
    member(out, "word", hue.word);
    out.endObject();
  }
  out.endArray();
  out.endObject();
}

}  // namespace lumaro
