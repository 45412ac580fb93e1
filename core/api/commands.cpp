#include "api/commands.h"

#include "api/command_groups.h"

namespace lumaro {
namespace {

constexpr Command kCommands[] = {
    {"checkPlan", checkPlanCommand},  {"migratePlan", migratePlanCommand},
    {"emptyPlan", emptyPlanCommand},  {"openPlan", openPlanCommand},
    {"setToday", setTodayCommand},    {"todayKey", todayKeyCommand},
    {"scores", scoresCommand},        {"overview", overviewCommand},
};

}  // namespace

const Command* findCommand(std::string_view name) {
  for (const Command& command : kCommands)
    if (command.name == name) return &command;
  return nullptr;
}

}  // namespace lumaro
