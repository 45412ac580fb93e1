#pragma once

#include <vector>

#include "plan/json_writer.h"
#include "views/connections.h"

namespace lumaro {

void writeConnections(JsonWriter& out, const ConnectionsView& view);

// Each arrow as {from, to, points: [sx, sy, c1x, c1y, c2x, c2y, ex, ey], head: [x, y, x, y, x, y]}.
struct PlacedArrow {
  std::string from;
  std::string to;
  ArrowPath path;
};
void writeArrowPaths(JsonWriter& out, const std::vector<PlacedArrow>& arrows);

}  // namespace lumaro
