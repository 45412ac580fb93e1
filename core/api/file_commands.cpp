// Plan files: the texts the page saves, and reading a file the person chose.
// Reading never changes the open plan; the page replaces it through the
// store's replaceAll once the person confirms.
#include "api/command_groups.h"
#include "files/plan_csv.h"
#include "files/plan_file.h"
#include "plan/js_text.h"
#include "plan/plan_facts.h"
#include "plan/plan_json.h"
#include "scoring/calendar.h"
#include "wording/dates.h"

namespace lumaro {
namespace {

CommandResult textAnswer(const std::string& text) {
  return written([&](JsonWriter& out) { out.string(text); });
}

CommandResult planFileTextCommand(OnOpenPlan& call, Args&) { return textAnswer(planFileText(call.open.plan)); }

CommandResult checkInsCsvCommand(OnOpenPlan& call, Args&) { return textAnswer(checkInsCsv(call.open.plan)); }

CommandResult goalsCsvCommand(OnOpenPlan& call, Args&) {
  return textAnswer(goalsCsv(call.open.plan, call.open.index, call.today));
}

std::string lastChangeWords(const Plan& plan) {
  if (plan.updatedAt > 0) return longDate(dayKey(plan.updatedAt));
  if (plan.isSample) return "The example plan";
  return "Not recorded";
}

// {} with the file's text attached -> {plan, name, goals, lastChange,
// offersKeep} when it holds a plan ready to use, else {message}.
CommandResult readPlanFileCommand(CoreState& state, Args& args, std::optional<std::string_view> text, Time nowMs) {
  if (!args.ok()) return CommandResult::error(args);
  const PlanFileRead read = readPlanFile(text.value_or(""), state.fixedNow.value_or(nowMs));
  return written([&](JsonWriter& out) {
    out.startObject();
    if (!read.plan) {
      member(out, "message", read.message);
      out.endObject();
      return;
    }
    const Plan& plan = *read.plan;
    out.key("plan");
    writePlan(plan, out);
    const std::string_view name = trimText(plan.profile.name);
    member(out, "name", name.empty() ? std::string_view("No name yet") : name);
    numberMember(out, "goals", static_cast<double>(plan.goals.size()));
    member(out, "lastChange", lastChangeWords(plan));
    flagMember(out, "offersKeep", state.open && offersKeepingPrivateParts(plan, state.open->plan));
    out.endObject();
  });
}

// {plan} -> the plan with the open plan's journal and private answers.
CommandResult keepPrivatePartsCommand(OnOpenPlan& call, Args& args) {
  std::optional<PlanArg> read = args.plan("plan");
  if (!read) return CommandResult::error(args);
  const Plan kept = keepPrivateParts(std::move(read->plan), call.open.plan);
  return written([&](JsonWriter& out) { writePlan(kept, out); });
}

}  // namespace

std::span<const Command> fileCommands() {
  static constexpr Command kCommands[] = {
      {"planFileText", onOpenPlan<planFileTextCommand>},
      {"checkInsCsv", onOpenPlan<checkInsCsvCommand>},
      {"goalsCsv", onOpenPlan<goalsCsvCommand>},
      {"keepPrivateParts", onOpenPlan<keepPrivatePartsCommand>},
  };
  return kCommands;
}

std::span<const TextCommand> fileTextCommands() {
  static constexpr TextCommand kCommands[] = {
      {"readPlanFile", readPlanFileCommand},
  };
  return kCommands;
}

}  // namespace lumaro
