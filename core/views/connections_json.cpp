/*
 * Turns a ConnectionsView into JSON, with each layer holding its pills, then the flat list of
 * arrows and the summary lines. A second writer sends arrows already placed on the board as flat
 * number arrays, each coordinate rounded to a tenth of a pixel. Both write exactly what the view
 * holds, in its order. Neither filters, sorts or drops anything.
 */
#include "views/connections_json.h"

#include <cmath>

#include "plan/names.h"

namespace lumaro {
namespace {

void writePill(JsonWriter& out, const MapPill& pill) {
  out.startObject();
  member(out, "goalId", pill.goalId);
  member(out, "name", pill.name);
  // The face is written through faceName as text rather than as its enum value.
  member(out, "face", faceName(pill.face));
  member(out, "scoreText", pill.scoreText);
  // Supports and its two parts may be absent on a pill, so they go through optionalMember rather
  // than member.
  optionalMember(out, "supports", pill.supports);
  optionalMember(out, "supportsGroup", pill.supportsGroup);
  optionalMember(out, "supportsGoal", pill.supportsGoal);
  member(out, "hue", pill.hue);
  member(out, "area", pill.area);
  member(out, "place", pill.place);
  textsMember(out, "helps", pill.helps);
  textsMember(out, "helpedBy", pill.helpedBy);
  out.endObject();
}

// Pixels to a tenth: enough for a line on any screen, and short to send.
double tenth(double v) { return std::round(v * 10) / 10; }

}  // namespace

void writeConnections(JsonWriter& out, const ConnectionsView& view) {
  out.startObject();
  flagMember(out, "hasActiveGoal", view.hasActiveGoal);
  member(out, "mission", view.mission);
  flagMember(out, "missionSet", view.missionSet);
  out.key("layers");
  out.startArray();
  for (const MapLayer& layer : view.layers) {
    out.startObject();
    member(out, "id", nameOf(layer.id));
    member(out, "name", layer.name);
    member(out, "word", layer.word);
    member(out, "hue", layer.hue);
    member(out, "addLabel", layer.addLabel);
    member(out, "emptyText", layer.emptyText);
    out.key("pills");
    out.startArray();
    for (const MapPill& pill : layer.pills) writePill(out, pill);
    out.endArray();
    out.endObject();
  }
  out.endArray();
  out.key("arrows");
  out.startArray();
  // Arrows keep the view's order, and each one carries only the two goal ids. The board places the
  // actual line.
  for (const MapArrow& arrow : view.arrows) {
    out.startObject();
    member(out, "from", arrow.from);
    member(out, "to", arrow.to);
    out.endObject();
  }
  out.endArray();
  textsMember(out, "summary", view.summary);
  out.endObject();
}

void writeArrowPaths(JsonWriter& out, const std::vector<PlacedArrow>& arrows) {
  out.startArray();
  for (const PlacedArrow& arrow : arrows) {
    const ArrowPath& p = arrow.path;
    out.startObject();
    member(out, "from", arrow.from);
    member(out, "to", arrow.to);
    out.key("points");
    out.startArray();
    // The four points in curve order give eight numbers: start, c1, c2 and end, each as x then y.
    // For example, a start at (160.04, 300) is sent as 160 and 300, because round(1600.4) / 10 =
    // 160.
    for (const Point& point : {p.start, p.c1, p.c2, p.end}) {
      out.number(tenth(point.x));
      out.number(tenth(point.y));
    }
    out.endArray();
    out.key("head");
    out.startArray();
    // The head's three corners follow as six numbers. The test sets head[0] at the end point, so
    // the tip comes first.
    for (const Point& point : p.head) {
      out.number(tenth(point.x));
      out.number(tenth(point.y));
    }
    out.endArray();
    out.endObject();
  }
  out.endArray();
}

}  // namespace lumaro
