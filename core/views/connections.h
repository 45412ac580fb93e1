// How it connects: the plan as a strategy map. Four layers from the result at
// the top to the foundation at the bottom under the mission, each active goal
// a pill with its face, and an arrow from a goal to each goal it helps. The
// board measures its pills; where each arrow runs between two boxes is
// decided here (`arrowPath`), so the same plan and boxes draw the same map.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "plan/records.h"
#include "scoring/faces.h"
#include "scoring/score_index.h"

namespace lumaro {

struct ConnectionsArgs {};

struct MapPill {
  std::string goalId;
  std::string name;
  Face face = Face::none;
  std::string scoreText;  // spoken after the name
  std::optional<std::string> supports;  // "{group}: {group goal}", spoken and shown in the panel
  std::optional<std::string> supportsGroup;
  std::optional<std::string> supportsGoal;
  std::string hue;  // its scorecard's
  std::string area;
  std::string place;  // "{scorecard name}, {area}. " or "{scorecard name}. "
  std::vector<std::string> helps;     // active goals it helps, in its own order
  std::vector<std::string> helpedBy;  // active goals that help it, in board order
};

struct MapLayer {
  ScorecardId id = ScorecardId::money;
  std::string name;
  std::string word;  // "The result", ...
  std::string hue;
  std::string addLabel;  // "Add a goal to {name}"
  std::string emptyText;  // "No goal in {name} yet"
  std::vector<MapPill> pills;
};

struct MapArrow {
  std::string from;
  std::string to;
};

struct ConnectionsView {
  bool hasActiveGoal = false;
  std::string mission;  // trimmed, or the line that says where to write it
  bool missionSet = false;
  std::vector<MapLayer> layers;  // top to bottom
  std::vector<MapArrow> arrows;  // board order of the source, then its own order
  std::vector<std::string> summary;  // the map in words, a line per goal that helps
};

ConnectionsView buildConnections(const Plan& plan, const ScoreIndex& index, const DateKey& today,
                                 const ConnectionsArgs& args);

// A pill's box on the board, in pixels from the board's top left.
struct Box {
  double left = 0;
  double top = 0;
  double width = 0;
  double height = 0;
};

struct Point {
  double x = 0;
  double y = 0;
};

// One arrow: a cubic curve from `start` through two control points to `end`,
// and its head, a small triangle whose tip is `end`.
struct ArrowPath {
  Point start, c1, c2, end;
  Point head[3];
};

// Up from the source's top edge to the target's bottom when the target lies
// wholly above; down when wholly below; otherwise sideways between the facing
// edges.
ArrowPath arrowPath(const Box& source, const Box& target);

}  // namespace lumaro
