// The goal page: its view, and what its forms say about what was typed.
#include <algorithm>

#include "api/command_groups.h"
#include "views/goal_json.h"

namespace lumaro {
namespace {

const Goal* findGoal(const Plan& plan, const std::string& goalId) {
  const auto found = std::find_if(plan.goals.begin(), plan.goals.end(), [&](const Goal& g) { return g.id == goalId; });
  return found == plan.goals.end() ? nullptr : &*found;
}

constexpr std::string_view kNoGoal = "The plan has no goal with that id.";

// {goalId} -> the goal page; {found: false} for a goal not in the plan.
CommandResult goalCommand(OnOpenPlan& call, Args& args) {
  const GoalArgs goal{args.text("goalId")};
  if (!args.ok()) return CommandResult::error(args);
  return written([&](JsonWriter& out) { writeGoal(out, buildGoal(call.open.plan, call.open.index, call.today, goal)); });
}

// {goalId, name, endDate} -> {name, endDate, endHint}: the settings' problems, or the end date's hint.
CommandResult goalSettingsCheckCommand(OnOpenPlan& call, Args& args) {
  const std::string goalId = args.text("goalId");
  const std::string name = args.text("name");
  const std::string endDate = args.text("endDate");
  if (!args.ok()) return CommandResult::error(args);
  const Goal* goal = findGoal(call.open.plan, goalId);
  if (!goal) return CommandResult::error(std::string(kNoGoal));
  return written([&](JsonWriter& out) { writeGoalSettingsCheck(out, checkGoalSettings(*goal, name, endDate, call.today)); });
}

// {goalId, endDate} -> {problem, hint} for a new end date.
CommandResult goalMoveDateCheckCommand(OnOpenPlan& call, Args& args) {
  const std::string goalId = args.text("goalId");
  const std::string endDate = args.text("endDate");
  if (!args.ok()) return CommandResult::error(args);
  const Goal* goal = findGoal(call.open.plan, goalId);
  if (!goal) return CommandResult::error(std::string(kNoGoal));
  return written([&](JsonWriter& out) { writeMoveDateCheck(out, checkMoveDate(*goal, endDate, call.today)); });
}

// {text, link} -> {text, link, href}: a Me Action's problems, and its link written out in full.
CommandResult meActionCheckCommand(CoreState&, Args& args, Time) {
  const std::string text = args.text("text");
  const std::string link = args.optionalText("link").value_or("");
  if (!args.ok()) return CommandResult::error(args);
  return written([&](JsonWriter& out) { writeActionCheck(out, checkAction(text, link)); });
}

}  // namespace

std::span<const Command> goalCommands() {
  static constexpr Command kCommands[] = {
      {"goal", onOpenPlan<goalCommand>},
      {"goalSettingsCheck", onOpenPlan<goalSettingsCheckCommand>},
      {"goalMoveDateCheck", onOpenPlan<goalMoveDateCheckCommand>},
      {"meActionCheck", meActionCheckCommand},
  };
  return kCommands;
}

}  // namespace lumaro
