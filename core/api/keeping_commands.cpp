// Keeping the plan: a plan's facts, and the decisions of start-up and local
// saving over facts the page holds. The page keeps storage, timers and
// events; it asks here what they lead to. Facts come back to the core as the
// core gave them, so no plan crosses the boundary for a decision.
#include <algorithm>

#include "api/command_args.h"
#include "api/command_groups.h"
#include "api/facts_args.h"
#include "keeping/facts_json.h"
#include "keeping/notices.h"
#include "keeping/saving_steps.h"
#include "keeping/start_up.h"
#include "plan/json_object.h"
#include "plan/json_writer.h"
#include "store/operation_args.h"

namespace lumaro {
namespace {

using rapidjson::Value;

std::vector<Time> numbers(OperationArgs& args, const char* name) {
  std::vector<Time> list;
  const Value* found = args.list(name);
  if (!args.ok()) return list;
  for (const Value& item : found->GetArray()) {
    if (!item.IsNumber()) {
      args.fail("The argument " + std::string(name) + " must be a list of numbers.");
      return {};
    }
    list.push_back(item.GetDouble());
  }
  return list;
}

CommandResult problem(const OperationArgs& args) { return CommandResult::error(args.problem()); }

// ---------------------------------------------------------------- facts

CommandResult planFactsCommand(CoreState& state, const Value& args, Time) {
  JsonWriter out;
  if (hasArg(args, "plan")) {
    Read<PlanArg> read = planArg(args);
    if (!read.value) return CommandResult::error(read.problem);
    writeFacts(out, read.value->plan);
  } else {
    if (!state.open) return CommandResult::error("No plan is open.");
    writeFacts(out, state.open->plan);
  }
  return CommandResult::value(out.take());
}

// ---------------------------------------------------------------- decisions

CommandResult startupPlanCommand(CoreState&, const Value& raw, Time) {
  OperationArgs args(raw);
  const std::optional<PlanFacts> stored = optionalFacts(args, "stored");
  const std::optional<PlanFacts> embedded = optionalFacts(args, "embedded");
  const bool markerSeen = flag(args, "markerSeen");
  if (!args.ok()) return problem(args);
  const StartupChoice choice = startupPlan(stored ? &*stored : nullptr, embedded ? &*embedded : nullptr, markerSeen);
  JsonWriter out;
  out.startObject();
  out.key("put");
  out.string(nameOf(choice.put));
  if (choice.askSeed) {
    out.key("ask");
    out.string("seed");
  }
  out.endObject();
  return CommandResult::value(out.take());
}

CommandResult keptAfterCommand(CoreState&, const Value& raw, Time) {
  OperationArgs args(raw);
  const std::optional<PlanFacts> kept = optionalFacts(args, "kept");
  const PlanFacts plan = factsFrom(args, "plan");
  if (!args.ok()) return problem(args);
  JsonWriter out;
  switch (keptAfter(kept ? &*kept : nullptr, plan)) {
    case KeptAfter::plan: out.string("plan"); break;
    case KeptAfter::none: out.string("none"); break;
    case KeptAfter::kept: out.string("kept"); break;
  }
  return CommandResult::value(out.take());
}

std::string_view nameOf(ChangeThen then) {
  switch (then) {
    case ChangeThen::stop: return "stop";
    case ChangeThen::schedule: return "schedule";
    case ChangeThen::ask: return "ask";
  }
  return "stop";
}

CommandResult changeStepCommand(CoreState&, const Value& raw, Time) {
  OperationArgs args(raw);
  ChangeFacts facts;
  facts.plan = factsFrom(args, "plan");
  facts.keptLineage = args.optionalNumber("keptLineage");
  facts.accepted = args.optionalNumber("accepted");
  facts.blankLineages = numbers(args, "blankLineages");
  facts.startingOver = flag(args, "startingOver");
  facts.asking = flag(args, "asking");
  if (!args.ok()) return problem(args);
  const ChangeStep step = changeStep(facts);
  JsonWriter out;
  out.startObject();
  out.key("then");
  out.string(nameOf(step.then));
  for (auto [name, on] : {std::pair{"accept", step.accept}, std::pair{"noteBlank", step.noteBlank},
                          std::pair{"endStartingOver", step.endStartingOver}}) {
    if (!on) continue;
    out.key(name);
    out.boolean(true);
  }
  out.endObject();
  return CommandResult::value(out.take());
}

CommandResult writeStepCommand(CoreState&, const Value& raw, Time) {
  OperationArgs args(raw);
  WriteFacts facts;
  facts.dirty = flag(args, "dirty");
  facts.plan = factsFrom(args, "plan");
  facts.keptLineage = args.optionalNumber("keptLineage");
  facts.asking = flag(args, "asking");
  if (!args.ok()) return problem(args);
  JsonWriter out;
  switch (writeStep(facts)) {
    case WriteStep::nothing: out.string("nothing"); break;
    case WriteStep::clean: out.string("clean"); break;
    case WriteStep::hold: out.string("hold"); break;
    case WriteStep::write: out.string("write"); break;
  }
  return CommandResult::value(out.take());
}

CommandResult adoptsOtherWindowCommand(CoreState&, const Value& raw, Time) {
  OperationArgs args(raw);
  AdoptFacts facts;
  facts.incoming = factsFrom(args, "incoming");
  facts.current = factsFrom(args, "current");
  facts.dirty = flag(args, "dirty");
  facts.choiceOpen = flag(args, "choiceOpen");
  if (!args.ok()) return problem(args);
  return CommandResult::value(adoptsOtherWindow(facts) ? "true" : "false");
}

CommandResult keepingNoticesCommand(CoreState&, const Value& raw, Time) {
  OperationArgs args(raw);
  NoticeFacts facts;
  facts.localOk = flag(args, "localOk");
  facts.setAside = flag(args, "setAside");
  facts.hasSavedPlan = flag(args, "hasSavedPlan");
  facts.isSample = flag(args, "isSample");
  facts.routeName = args.text("routeName");
  if (!args.ok()) return problem(args);
  JsonWriter out;
  out.startArray();
  for (NoticeKind kind : noticesFor(facts)) out.string(nameOf(kind));
  out.endArray();
  return CommandResult::value(out.take());
}

}  // namespace

std::span<const Command> keepingCommands() {
  static constexpr Command kCommands[] = {
      {"planFacts", planFactsCommand},
      {"startupPlan", startupPlanCommand},
      {"keptAfter", keptAfterCommand},
      {"changeStep", changeStepCommand},
      {"writeStep", writeStepCommand},
      {"adoptsOtherWindow", adoptsOtherWindowCommand},
      {"keepingNotices", keepingNoticesCommand},
  };
  return kCommands;
}

}  // namespace lumaro
