// Any bytes as a plan file the person chose. Reading either gives a plan
// ready to use or one message for the person; a plan it gives is written to
// a file that reads back as the same plan, and both CSV files are written
// from it without fail.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "files/plan_csv.h"
#include "files/plan_file.h"
#include "fuzz_check.h"
#include "plan/migrate.h"
#include "scoring/score_index.h"

using namespace lumaro;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  constexpr Time kNow = 1781000000000;
  PlanFileRead read = readPlanFile(text, kNow);
  if (!read.plan) {
    fuzz::expect(read.message.rfind("That file ", 0) == 0, "a refused file must say why, to the person",
                 read.message);
    fuzz::expect(read.message.find("Nothing was changed.") != std::string::npos,
                 "a refused file must say nothing changed", read.message);
    return 0;
  }

  const Plan& plan = *read.plan;
  const std::string file = planFileText(plan);
  if (fuzz::isUtf8(text)) fuzz::expect(fuzz::isUtf8(file), "UTF-8 in must give UTF-8 out", file);
  PlanFileRead again = readPlanFile(file, kNow + 1);
  if (!again.plan) fuzz::fail(("an exported plan must be readable: " + again.message).c_str(), file);
  fuzz::expect(*again.plan == plan, "an exported plan must read back as the same plan", file);
  fuzz::expect(planFileText(*again.plan) == file, "an exported plan must export as the same bytes", file);
  Plan migrated = plan;
  fuzz::expect(!migratePlan(migrated), "a plan read from a file is migrated already", file);

  const std::string checkIns = checkInsCsv(plan);
  const std::string goals =
      goalsCsv(plan, buildScoreIndex(plan.goals, plan.measures, plan.checkIns), "2026-12-16");
  for (const std::string* csv : {&checkIns, &goals}) {
    fuzz::expect(csv->rfind("\xEF\xBB\xBF", 0) == 0, "a CSV file begins with a byte-order mark", *csv);
    fuzz::expect(csv->size() >= 2 && csv->compare(csv->size() - 2, 2, "\r\n") == 0,
                 "a CSV file's last row ends with CR LF", *csv);
  }
  return 0;
}
