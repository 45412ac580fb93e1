// The commands of each domain; commands.cpp puts them in one table.
#pragma once

#include "api/commands.h"

namespace lumaro {

// Plans: check, migrate, a new empty plan, and opening a plan in the store.
CommandResult checkPlanCommand(CoreState&, const rapidjson::Value& args, Time nowMs);
CommandResult migratePlanCommand(CoreState&, const rapidjson::Value& args, Time nowMs);
CommandResult emptyPlanCommand(CoreState&, const rapidjson::Value& args, Time nowMs);
CommandResult openPlanCommand(CoreState&, const rapidjson::Value& args, Time nowMs);

// Time: the day the core takes as today.
CommandResult setTodayCommand(CoreState&, const rapidjson::Value& args, Time nowMs);
CommandResult todayKeyCommand(CoreState&, const rapidjson::Value& args, Time nowMs);

// Scores: every view of a plan, and the overview of the open plan.
CommandResult scoresCommand(CoreState&, const rapidjson::Value& args, Time nowMs);
CommandResult overviewCommand(CoreState&, const rapidjson::Value& args, Time nowMs);

}  // namespace lumaro
