// Getting Started: the page's form and words, a flow's step as its picks
// stand, and finishing a flow as one change of the plan.
#include <string>
#include <vector>

#include "api/command_groups.h"
#include "api/store_answer.h"
#include "plan/json_writer.h"
#include "getting_started/pick_json.h"
#include "store/getting_started.h"
#include "store/record_read.h"
#include "store/stamp.h"
#include "views/getting_started_json.h"

namespace lumaro {
namespace {

// {routeId?} -> which form the page takes and the words of the Welcome or the hub
CommandResult gettingStartedCommand(OnOpenPlan& call, Args& args) {
  StartArgs start{args.optionalText("routeId")};
  if (!args.ok()) return CommandResult::error(args);
  return written(
      [&](JsonWriter& out) { writeStart(out, buildStart(call.open.plan, call.open.index, call.today, start)); });
}

// {scorecardId, first, step?, remembered?, picks, order?, orderTouched?, keepError?} -> the step shown;
// the picks as the borrow step's commands take them
CommandResult startFlowCommand(OnOpenPlan& call, Args& args) {
  StartFlowArgs flow;
  flow.flow.scorecard = args.scorecard("scorecardId");
  flow.first = args.flag("first");
  flow.step = args.optionalWhole("step", 0, 4);
  flow.remembered = args.optionalWhole("remembered", 0, 4);
  const rapidjson::Value* picks = args.any("picks");
  flow.flow.order = args.optionalTexts("order").value_or(std::vector<std::string>{});
  flow.flow.orderTouched = args.optionalFlag("orderTouched").value_or(false);
  flow.keepError = args.optionalFlag("keepError").value_or(false);
  if (!args.ok()) return CommandResult::error(args);
  PicksRead read = readGoalPicks(*picks);
  if (!read.problem.empty()) return CommandResult::error(read.problem);
  flow.flow.picks = std::move(read.picks);
  return written([&](JsonWriter& out) { writeStartFlow(out, buildStartFlow(call.open.plan, flow)); });
}

// {scorecardId, drafts} -> {active, later, toast}: the drafts in the order
// kept, then the scorecard set up and getting started complete, one change.
CommandResult finishGettingStartedCommand(OnOpenPlan& call, Args& args) {
  const ScorecardId scorecard = args.scorecard("scorecardId");
  std::vector<GoalDraft> drafts;
  for (const rapidjson::Value* item : args.items("drafts", "goal drafts")) {
    DraftRead read = goalDraftFrom(*item);
    if (!read.draft) return CommandResult::error(read.problem);
    drafts.push_back(std::move(*read.draft));
  }
  if (!args.ok()) return CommandResult::error(args);
  Plan& plan = call.open.plan;
  // Refused before anything changes, so a second press is no step of the
  // history and leaves the plan's stamp alone.
  if (std::optional<std::string> problem = finishProblem(plan, scorecard, drafts.size()))
    return CommandResult::error(*problem);
  StoreContext context{call.now, call.today, call.state.random};
  PlanChange change;
  const std::optional<FinishedFlow> done = finishGettingStarted(plan, scorecard, drafts, context, change);
  stamp(plan, call.now, change);
  if (change.touchesScores()) call.open.reindex(change);
  JsonWriter result;
  result.startObject();
  numberMember(result, "active", done->active);
  numberMember(result, "later", done->later);
  member(result, "toast", done->toast);
  result.endObject();
  return storeAnswer(plan, change, result.take());
}

}  // namespace

std::span<const Command> gettingStartedCommands() {
  static constexpr Command kCommands[] = {
      {"gettingStarted", onOpenPlan<gettingStartedCommand>},
      {"startFlow", onOpenPlan<startFlowCommand>},
  };
  return kCommands;
}

std::span<const Command> startStepCommands() {
  static constexpr Command kCommands[] = {
      {"finishGettingStarted", onOpenPlan<finishGettingStartedCommand>},
  };
  return kCommands;
}

}  // namespace lumaro
