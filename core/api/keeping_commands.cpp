// Keeping the plan: a plan's facts, and the decisions of start-up and local
// saving over facts the page holds. The page keeps storage, timers and
// events; it asks here what they lead to. Facts come back to the core as the
// core gave them, so no plan crosses the boundary for a decision.
#include <algorithm>

#include "api/command_groups.h"
#include "api/facts_args.h"
#include "keeping/facts_json.h"
#include "keeping/notices.h"
#include "keeping/saving_steps.h"
#include "keeping/start_up.h"
#include "plan/json_object.h"
#include "plan/json_writer.h"

namespace lumaro {
namespace {

using rapidjson::Value;


// ---------------------------------------------------------------- facts

// Of `plan`, or of the open plan when none is sent.
CommandResult planFactsCommand(CoreState& state, Args& args, Time) {
  // "plan" is read as a plan only when present; otherwise the open plan's facts are given, and
  // with neither the command is refused.
  const std::optional<PlanArg> sent = args.raw("plan") ? args.plan("plan") : std::nullopt;
  if (!args.ok()) return CommandResult::error(args);
  if (!sent && !state.open) return CommandResult::error(std::string(kNoPlanOpen));
  return written([&](JsonWriter& out) { writeFacts(out, sent ? sent->plan : state.open->plan); });
}

// ---------------------------------------------------------------- decisions

CommandResult startupPlanCommand(CoreState&, Args& args, Time) {
  // Each of stored and embedded may be absent and reaches startupPlan as a null pointer;
  // markerSeen is required.
  const std::optional<PlanFacts> stored = optionalFacts(args, "stored");
  const std::optional<PlanFacts> embedded = optionalFacts(args, "embedded");
  const bool markerSeen = args.flag("markerSeen");
  if (!args.ok()) return CommandResult::error(args);
  const StartupChoice choice = startupPlan(stored ? &*stored : nullptr, embedded ? &*embedded : nullptr, markerSeen);
  JsonWriter out;
  out.startObject();
  out.key("put");
  out.string(nameOf(choice.put));
  // "ask" appears only when a seed question is wanted, giving {"put":NAME} or
  // {"put":NAME,"ask":"seed"}.
  if (choice.askSeed) {
    out.key("ask");
    out.string("seed");
  }
  out.endObject();
  return CommandResult::value(out.take());
}

CommandResult keptAfterCommand(CoreState&, Args& args, Time) {
  const std::optional<PlanFacts> kept = optionalFacts(args, "kept");
  const PlanFacts plan = factsFrom(args, "plan");
  if (!args.ok()) return CommandResult::error(args);
  JsonWriter out;
  // Each outcome is answered as a bare JSON string of its own name, such as "kept".
  switch (keptAfter(kept ? &*kept : nullptr, plan)) {
    case KeptAfter::plan: out.string("plan"); break;
    case KeptAfter::none: out.string("none"); break;
    case KeptAfter::kept: out.string("kept"); break;
  }
  return CommandResult::value(out.take());
}

// The return after the switch covers a value outside the three enumerators, which then reads as
// "stop".
std::string_view nameOf(ChangeThen then) {
  switch (then) {
    case ChangeThen::stop: return "stop";
    case ChangeThen::schedule: return "schedule";
    case ChangeThen::ask: return "ask";
  }
  return "stop";
}

// keptLineage and accepted may be absent, while blankLineages and both flags are required; a
// missing one makes args not ok and the command is refused.
CommandResult changeStepCommand(CoreState&, Args& args, Time) {
  ChangeFacts facts;
  facts.plan = factsFrom(args, "plan");
  facts.keptLineage = args.optionalNumber("keptLineage");
  facts.accepted = args.optionalNumber("accepted");
  facts.blankLineages = args.numbers("blankLineages");
  facts.startingOver = args.flag("startingOver");
  facts.asking = args.flag("asking");
  if (!args.ok()) return CommandResult::error(args);
  const ChangeStep step = changeStep(facts);
  JsonWriter out;
  out.startObject();
  out.key("then");
  out.string(nameOf(step.then));
  // Only flags that are on are written; one that is off is left out, so an answer reads
  // {"then":"schedule","accept":true} rather than listing every flag.
  for (auto [name, on] : {std::pair{"accept", step.accept}, std::pair{"noteBlank", step.noteBlank},
                          std::pair{"endStartingOver", step.endStartingOver}}) {
    if (!on) continue;
    out.key(name);
    out.boolean(true);
  }
  out.endObject();
  return CommandResult::value(out.take());
}

CommandResult writeStepCommand(CoreState&, Args& args, Time) {
  WriteFacts facts;
  facts.dirty = args.flag("dirty");
  facts.plan = factsFrom(args, "plan");
  facts.keptLineage = args.optionalNumber("keptLineage");
  facts.asking = args.flag("asking");
  if (!args.ok()) return CommandResult::error(args);
  JsonWriter out;
  // The four outcomes go back as bare strings naming the step.
  switch (writeStep(facts)) {
    case WriteStep::nothing: out.string("nothing"); break;
    case WriteStep::clean: out.string("clean"); break;
    case WriteStep::hold: out.string("hold"); break;
    case WriteStep::write: out.string("write"); break;
  }
  return CommandResult::value(out.take());
}

CommandResult adoptsOtherWindowCommand(CoreState&, Args& args, Time) {
  AdoptFacts facts;
  facts.incoming = factsFrom(args, "incoming");
  facts.current = factsFrom(args, "current");
  facts.dirty = args.flag("dirty");
  facts.choiceOpen = args.flag("choiceOpen");
  if (!args.ok()) return CommandResult::error(args);
  // The answer is the JSON literal true or false itself, needing no writer.
  return CommandResult::value(adoptsOtherWindow(facts) ? "true" : "false");
}

CommandResult keepingNoticesCommand(CoreState&, Args& args, Time) {
  NoticeFacts facts;
  facts.localOk = args.flag("localOk");
  facts.setAside = args.flag("setAside");
  facts.hasSavedPlan = args.flag("hasSavedPlan");
  facts.isSample = args.flag("isSample");
  facts.routeName = args.text("routeName");
  if (!args.ok()) return CommandResult::error(args);
  JsonWriter out;
  out.startArray();
  // The notices keep the order noticesFor gives them; none gives an empty list []. routeName is
  // required text, read above.
  for (NoticeKind kind : noticesFor(facts)) out.string(nameOf(kind));
  out.endArray();
  return CommandResult::value(out.take());
}

}  // namespace

// These commands take CoreState directly rather than going through onOpenPlan, so they run with no
// plan open; planFacts checks for an open plan itself.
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
