// The How it connects page (core/views/connections.h): the board in one
// answer, and where its arrows run once the board has measured its pills.
#include <unordered_map>

#include "api/command_groups.h"
#include "views/connections_json.h"

namespace lumaro {
namespace {

// {} -> the mission, the four layers with their pills, the arrows and the map in words.
CommandResult connectionsCommand(OnOpenPlan& call, Args&) {
  return written([&](JsonWriter& out) {
    writeConnections(out, buildConnections(call.open.plan, call.open.index, call.today, ConnectionsArgs{}));
  });
}

// {boxes: [{id, left, top, width, height}], arrows: [{from, to}]} -> each
// arrow's curve and head; an arrow whose ends were not measured is left out.
CommandResult mapArrowsCommand(CoreState&, Args& args, Time) {
  std::unordered_map<std::string, Box> boxes;
  for (const rapidjson::Value* item : args.items("boxes", "{id, left, top, width, height}")) {
    Args f = args.inside(item);
    const std::string id = f.text("id");
    const Box box{f.number("left"), f.number("top"), f.number("width"), f.number("height")};
    if (!f.ok()) args.must("boxes", "a list of {id, left, top, width, height}, each a number");
    else boxes[id] = box;
  }
  std::vector<PlacedArrow> placed;
  for (const rapidjson::Value* item : args.items("arrows", "{from, to}")) {
    Args f = args.inside(item);
    const std::string from = f.text("from");
    const std::string to = f.text("to");
    if (!f.ok()) {
      args.must("arrows", "a list of {from, to}, each a goal's id");
      continue;
    }
    const auto s = boxes.find(from);
    const auto t = boxes.find(to);
    if (s != boxes.end() && t != boxes.end()) placed.push_back({from, to, arrowPath(s->second, t->second)});
  }
  if (!args.ok()) return CommandResult::error(args);
  return written([&](JsonWriter& out) { writeArrowPaths(out, placed); });
}

}  // namespace

std::span<const Command> connectionsCommands() {
  static constexpr Command kCommands[] = {
      {"connections", onOpenPlan<connectionsCommand>},
      {"mapArrows", mapArrowsCommand},
  };
  return kCommands;
}

}  // namespace lumaro
