// Writes the heavy plan as JSON to standard output, for benchmarks outside
// the core (the page in a browser): heavy_plan_json [YYYY-MM-DD]
#include <cstdio>
#include <string>

#include "bench/heavy_plan.h"
#include "plan/names.h"
#include "plan/plan_json.h"

int main(int argc, char** argv) {
  const std::string today = argc > 1 ? argv[1] : "2026-12-15";
  if (!lumaro::isDateKey(today)) {
    std::fprintf(stderr, "The day must be written as YYYY-MM-DD.\n");
    return 2;
  }
  const std::string json = lumaro::planToJson(lumaro::heavyPlan(today));
  std::fwrite(json.data(), 1, json.size(), stdout);
  return 0;
}
