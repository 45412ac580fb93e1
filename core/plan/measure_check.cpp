/*
 * Checks a measure's JSON fields in a fixed order and reports only the first problem found.
 */
#include "plan/measure_check.h"

#include "plan/json_kinds.h"

namespace lumaro {

// "start" may be absent but must be a number when present. "target" must always be a number.
const char* measureProblem(const rapidjson::Value& m) {
  if (!isWord(field(m, "kind"), measureKindFrom)) return "has an unknown kind";
  if (!isWord(field(m, "role"), measureRoleFrom)) return "has an unknown role";
  if (!isText(field(m, "label")) || !isText(field(m, "unit")))
    return "is missing its label or unit";
  if (!isWord(field(m, "period"), periodFrom)) return "has an unknown period";
  if (!isNumber(field(m, "target"))) return "has no target";
  if (!absentOr(field(m, "start"), isNumber)) return "has a start that is not a number";
  return nullptr;
}

}  // namespace lumaro
