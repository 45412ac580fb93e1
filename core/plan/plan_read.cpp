#include <rapidjson/document.h>

#include "plan/plan_json.h"

namespace lumaro {

PlanRead readPlan(std::string_view text) {
  // Full precision so every number is the double JSON.parse would give;
  // iterative so deeply nested text cannot exhaust the stack.
  constexpr unsigned kFlags = rapidjson::kParseFullPrecisionFlag | rapidjson::kParseIterativeFlag;
  rapidjson::Document doc;
  doc.Parse<kFlags>(text.data(), text.size());
  if (doc.HasParseError()) return {std::nullopt, "This is not a Lumaro plan."};
  if (auto problem = checkPlan(doc)) return {std::nullopt, *problem};
  return {planFromJson(doc), {}};
}

}  // namespace lumaro
