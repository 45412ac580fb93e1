/*
 * Reads plan text in two steps, parsing and checking it into a document, then turning a checked
 * document into a Plan; readPlan chains both, and any error passes through with no plan.
 */
#include <rapidjson/document.h>

#include "plan/json_parse.h"
#include "plan/plan_json.h"

namespace lumaro {

CheckedPlanText checkPlanText(std::string_view text) {
  auto doc = std::make_unique<rapidjson::Document>();
  if (!parseJson(*doc, text)) return {nullptr, "This is not a Lumaro plan."};
  if (auto problem = checkPlan(*doc)) return {nullptr, *problem};
  return {std::move(doc), {}};
}

PlanRead readCheckedPlan(const CheckedPlanText& checked) {
  if (!checked.document) return {std::nullopt, checked.error};
  return {planFromJson(*checked.document), {}};
}

PlanRead readPlan(std::string_view text) { return readCheckedPlan(checkPlanText(text)); }

}  // namespace lumaro
