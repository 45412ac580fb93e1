// The example plan the tests start from (testdata/plan.json): two goals in
// two scorecards, three ways to know, eleven check-ins, and a proposal whose
// first choice is a group of changes. It is written in the writer's order.
#pragma once

#include <rapidjson/document.h>

#include <fstream>
#include <sstream>
#include <string>

namespace lumaro {

inline std::string fixturePlanText() {
  std::ifstream in(LUMARO_PLAN_TESTDATA "/plan.json", std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

inline void parseJson(rapidjson::Document& doc, const std::string& text) {
  doc.Parse<rapidjson::kParseFullPrecisionFlag>(text.c_str(), text.size());
}

}  // namespace lumaro
