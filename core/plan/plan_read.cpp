#include <rapidjson/document.h>

#include "plan/json_parse.h"
#include "plan/plan_json.h"

namespace lumaro {

PlanRead readPlan(std::string_view text) {
  rapidjson::Document doc;
  if (!parseJson(doc, text)) return {std::nullopt, "This is not a Lumaro plan."};
  if (auto problem = checkPlan(doc)) return {std::nullopt, *problem};
  return {planFromJson(doc), {}};
}

}  // namespace lumaro
