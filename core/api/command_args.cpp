#include "api/command_args.h"

#include <cmath>

#include "api/core_state.h"
#include "plan/migrate.h"
#include "plan/names.h"
#include "plan/plan_json.h"
#include "scoring/calendar.h"

namespace lumaro {

bool hasArg(const rapidjson::Value& args, const char* name) { return args.HasMember(name); }

Read<PlanArg> planArg(const rapidjson::Value& args) {
  auto found = args.FindMember("plan");
  if (found == args.MemberEnd()) return Read<PlanArg>::fail("No plan was given.");
  if (auto problem = checkPlan(found->value)) return Read<PlanArg>::fail(*problem);
  PlanArg read{planFromJson(found->value), false};
  read.changed = migratePlan(read.plan);
  return read;
}

Read<DateKey> todayArg(const rapidjson::Value& args, const CoreState& state, Time nowMs) {
  auto found = args.FindMember("today");
  if (found == args.MemberEnd() || found->value.IsNull()) return Read<DateKey>(todayKey(state.fixedToday, nowMs));
  if (!found->value.IsString() || !isDateKey(found->value.GetString()))
    return Read<DateKey>::fail("The day is not a date written as YYYY-MM-DD.");
  return Read<DateKey>(DateKey(found->value.GetString()));
}

Read<int> weeksArg(const rapidjson::Value& args) {
  auto found = args.FindMember("weeks");
  if (found == args.MemberEnd()) return Read<int>(12);
  const rapidjson::Value& weeks = found->value;
  if (!weeks.IsNumber() || weeks.GetDouble() != std::floor(weeks.GetDouble()) || weeks.GetDouble() < 1 ||
      weeks.GetDouble() > 520)
    return Read<int>::fail("The number of weeks must be a whole number from 1 to 520.");
  return Read<int>(static_cast<int>(weeks.GetDouble()));
}

}  // namespace lumaro
