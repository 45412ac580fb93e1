// Borrowing goals and ranking them while a scorecard is set up. The flow on
// the page holds the picks; each command gets them as they stand and says
// what the steps show, what a goal line turns into, and what a typed target
// does. The steps' views read the open plan (its goal lines, answers and
// goals); the ranking and the target editor need none.
#include <optional>
#include <string>
#include <vector>

#include "api/command_groups.h"
#include "getting_started/borrow_json.h"
#include "getting_started/pick_json.h"
#include "store/record_read.h"

namespace lumaro {
namespace {

// The argument `name` as the flow's picks; a problem recorded on `args` when they are not.
std::vector<GoalPick> picksArg(Args& args, const char* name) {
  const rapidjson::Value* value = args.any(name);
  if (!args.ok()) return {};
  PicksRead read = readGoalPicks(*value);
  if (!read.problem.empty()) args.fail(read.problem);
  return std::move(read.picks);
}

// {scorecardId, picks, opened, openId?, failedLines?} -> the borrow step.
CommandResult borrowStepCommand(OnOpenPlan& call, Args& args) {
  BorrowArgs step;
  step.scorecard = args.scorecard("scorecardId");
  step.picks = picksArg(args, "picks");
  step.opened = args.texts("opened");
  step.openId = args.optionalText("openId");
  step.failedLines = args.optionalTexts("failedLines").value_or(std::vector<std::string>{});
  if (!args.ok()) return CommandResult::error(args);
  return written([&](JsonWriter& out) { writeBorrowView(out, buildBorrowStep(call.open.plan, call.today, step)); });
}

// {scorecardId, lineId, seq} -> {pick, error}: the goal the line reads as, or why there is none.
CommandResult turnGoalLineCommand(OnOpenPlan& call, Args& args) {
  const ScorecardId scorecard = args.scorecard("scorecardId");
  const std::string lineId = args.text("lineId");
  const int seq = args.whole("seq", 0, 1'000'000'000);
  if (!args.ok()) return CommandResult::error(args);
  const LineTurn turn = turnGoalLine(call.open.plan, call.today, scorecard, lineId, seq);
  return written([&](JsonWriter& out) {
    out.startObject();
    out.key("pick");
    if (turn.pick) writeGoalPick(out, *turn.pick);
    else out.null();
    out.key("error");
    if (turn.pick) out.null();
    else out.string(turn.error);
    out.endObject();
  });
}

// {scorecardId, picks, order?, orderTouched?} -> the flow's kept list in order, free slots and words.
CommandResult borrowFlowCommand(OnOpenPlan& call, Args& args) {
  FlowArgs flow;
  flow.scorecard = args.scorecard("scorecardId");
  flow.picks = picksArg(args, "picks");
  flow.order = args.optionalTexts("order").value_or(std::vector<std::string>{});
  flow.orderTouched = args.optionalFlag("orderTouched").value_or(false);
  if (!args.ok()) return CommandResult::error(args);
  return written([&](JsonWriter& out) { writeFlowFacts(out, buildFlowFacts(call.open.plan, flow)); });
}

// {scorecardName, picks, freeSlots, activeGoals, today?} -> the ranking list.
CommandResult rankListCommand(CoreState& state, Args& args, Time nowMs) {
  RankArgs rank;
  rank.scorecardName = args.text("scorecardName");
  rank.picks = picksArg(args, "picks");
  rank.freeSlots = args.whole("freeSlots", 0, 1000);
  rank.activeGoals = args.whole("activeGoals", 0, 1'000'000);
  const DateKey today = args.today(state, nowMs);
  if (!args.ok()) return CommandResult::error(args);
  return written([&](JsonWriter& out) { writeRankView(out, buildRankList(today, rank)); });
}

// {draft, target? or face?, today?} -> what a number typed for the draft's
// first way to know does: saved, or the alert and the target kept.
CommandResult targetChangeCommand(CoreState& state, Args& args, Time nowMs) {
  const rapidjson::Value* draftValue = args.record("draft");
  const std::optional<double> target = args.optionalNumber("target");
  const std::optional<int> face = args.optionalWhole("face", 1, 5);
  const DateKey today = args.today(state, nowMs);
  if (!args.ok()) return CommandResult::error(args);
  if (target.has_value() == face.has_value()) return CommandResult::error("Give either target or face, not both.");
  DraftRead draft = goalDraftFrom(*draftValue);
  if (!draft.draft) return CommandResult::error(draft.problem);
  if (draft.draft->measures.empty()) return CommandResult::error("The goal has no way to know to set a target for.");
  const Measure& first = draft.draft->measures.front();
  const DateKey end = draftEndDate(*draft.draft, today);
  const TargetChange change = face ? changeFeeling(first, *face, end) : changeTarget(first, *target, end);
  return written([&](JsonWriter& out) { writeTargetChange(out, change); });
}

}  // namespace

std::span<const Command> borrowCommands() {
  static constexpr Command kCommands[] = {
      {"borrowStep", onOpenPlan<borrowStepCommand>},
      {"turnGoalLine", onOpenPlan<turnGoalLineCommand>},
      {"borrowFlow", onOpenPlan<borrowFlowCommand>},
      {"rankList", rankListCommand},
      {"targetChange", targetChangeCommand},
  };
  return kCommands;
}

}  // namespace lumaro
