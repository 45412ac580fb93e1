// What the app frame shows around every page, built by its view (core/views/frame.h).
#include "api/command_groups.h"
#include "views/frame_json.h"

namespace lumaro {
namespace {

CommandResult frameCommand(OnOpenPlan& call, Args&) {
  return written([&](JsonWriter& out) { writeFrame(out, buildFrame(call.open.plan, call.open.index, call.today, {})); });
}

}  // namespace

std::span<const Command> frameCommands() {
  static constexpr Command kCommands[] = {
      {"frame", onOpenPlan<frameCommand>},
  };
  return kCommands;
}

}  // namespace lumaro
