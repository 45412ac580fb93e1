/*
 * Free-function readers that each return a Read, holding either a value or the sentence saying why
 * there is none. Unlike Args, they keep no shared problem, so each call stands alone.
 */
#include "api/command_args.h"
#include "plan/json_object.h"

#include <cmath>

#include "api/core_state.h"
#include "plan/migrate.h"
#include "plan/names.h"
#include "plan/plan_json.h"
#include "scoring/calendar.h"

namespace lumaro {

// A field sent as null still counts as present.
bool hasArg(const rapidjson::Value& args, const char* name) { return field(args, name) != nullptr; }

// Only a missing plan gives "No plan was given."; a null plan goes on to checkPlan.
Read<PlanArg> planArg(const rapidjson::Value& args) {
  const rapidjson::Value* found = field(args, "plan");
  if (!found) return Read<PlanArg>::fail("No plan was given.");
  if (auto problem = checkPlan(*found)) return Read<PlanArg>::fail(*problem);
  PlanArg read{planFromJson(*found), false};
  read.changed = migratePlan(read.plan);
  return read;
}

// Absent or null both fall back to the core's day from fixedToday and nowMs; anything else must be
// a string in date form.
Read<DateKey> todayArg(const rapidjson::Value& args, const CoreState& state, Time nowMs) {
  const rapidjson::Value* found = field(args, "today");
  if (!found || found->IsNull()) return Read<DateKey>(todayKey(state.fixedToday, nowMs));
  if (!found->IsString() || !isDateKey(found->GetString()))
    return Read<DateKey>::fail("The day is not a date written as YYYY-MM-DD.");
  return Read<DateKey>(DateKey(found->GetString()));
}

// Absent gives 12, but null is not absent: it is not a number, so it fails. For example, 2.5 and
// 521 fail, while 520 passes.
Read<int> weeksArg(const rapidjson::Value& args) {
  const rapidjson::Value* found = field(args, "weeks");
  if (!found) return Read<int>(12);
  const rapidjson::Value& weeks = *found;
  if (!weeks.IsNumber() || weeks.GetDouble() != std::floor(weeks.GetDouble()) || weeks.GetDouble() < 1 ||
      weeks.GetDouble() > 520)
    return Read<int>::fail("The number of weeks must be a whole number from 1 to 520.");
  return Read<int>(static_cast<int>(weeks.GetDouble()));
}

}  // namespace lumaro
