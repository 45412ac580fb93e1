// The Reports page in one answer built by its view (core/views/reports.h).
#include "api/command_groups.h"
#include "views/reports_json.h"

namespace lumaro {
namespace {

// {} -> where the plan is tilting, every section of the page.
CommandResult reportsCommand(OnOpenPlan& call, Args&) {
  return written([&](JsonWriter& out) {
    writeReports(out, buildReports(call.open.plan, call.open.index, call.today, ReportsArgs{}));
  });
}

}  // namespace

std::span<const Command> reportsCommands() {
  static constexpr Command kCommands[] = {
      {"reports", onOpenPlan<reportsCommand>},
  };
  return kCommands;
}

}  // namespace lumaro
