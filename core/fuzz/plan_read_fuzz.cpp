// Any bytes as plan text. A plan the core accepts must survive migration and
// a write and read back unchanged: the same records, the same bytes. Read a
// slice at a time, any text must give what it gives read at once: the same
// document or the same error.
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz_check.h"
#include "plan/migrate.h"
#include "plan/plan_json.h"
#include "plan/plan_text_slices.h"

using namespace lumaro;

namespace {

std::string written(const rapidjson::Value& value) {
  rapidjson::StringBuffer out;
  rapidjson::Writer<rapidjson::StringBuffer> writer(out);
  value.Accept(writer);
  return out.GetString();
}

void expectSlicesReadAsOnce(std::string_view text) {
  const CheckedPlanText once = checkPlanText(text);
  // Slices of a few bytes, so that the members and elements of a short text
  // fall on slice bounds every way.
  PlanTextSlices slices(text);
  while (!slices.next(1 + text.size() % 5)) {
  }
  const CheckedPlanText sliced = slices.take();
  fuzz::expect(sliced.error == once.error, "read in slices, a text must give the one-shot reader's error", text);
  fuzz::expect(!sliced.document == !once.document, "read in slices, a text must be a plan or not as read at once", text);
  if (once.document)
    fuzz::expect(written(*sliced.document) == written(*once.document),
                 "read in slices, a plan must give the one-shot reader's document", text);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  expectSlicesReadAsOnce(text);
  PlanRead first = readPlan(text);
  if (!first.plan) {
    fuzz::expect(!first.error.empty(), "a refused plan must say why");
    return 0;
  }

  Plan plan = std::move(*first.plan);
  migratePlan(plan);
  const std::string written = planToJson(plan);
  if (fuzz::isUtf8(text)) fuzz::expect(fuzz::isUtf8(written), "UTF-8 in must give UTF-8 out", written);

  PlanRead again = readPlan(written);
  if (!again.plan) fuzz::fail(("a written plan must be readable: " + again.error).c_str(), written);
  fuzz::expect(*again.plan == plan, "a written plan must read back as the same records", written);
  fuzz::expect(planToJson(*again.plan) == written, "a plan read back must be written as the same bytes",
               written);
  // Migration is done once: a migrated plan has nothing left to migrate.
  fuzz::expect(!migratePlan(*again.plan), "a migrated plan must not migrate again", written);
  return 0;
}
