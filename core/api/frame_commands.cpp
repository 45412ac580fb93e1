// What the app frame shows around every page, built by its view (core/views/frame.h).
#include "api/command_args.h"
#include "api/command_groups.h"
#include "views/frame_json.h"

namespace lumaro {
namespace {

CommandResult frameCommand(CoreState& state, const rapidjson::Value& args, Time nowMs) {
  if (!state.open) return CommandResult::error("No plan is open.");
  Read<DateKey> today = todayArg(args, state, nowMs);
  if (!today.value) return CommandResult::error(today.problem);
  JsonWriter out;
  writeFrame(out, buildFrame(state.open->plan, state.open->index, *today.value, FrameArgs{}));
  return CommandResult::value(out.take());
}

}  // namespace

std::span<const Command> frameCommands() {
  static constexpr Command kCommands[] = {
      {"frame", frameCommand},
  };
  return kCommands;
}

}  // namespace lumaro
