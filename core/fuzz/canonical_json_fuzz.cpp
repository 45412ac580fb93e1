// Any JSON text. Its canonical form must be JSON that reads back to the same
// canonical form, or unknown fields would drift each time a plan is saved.
#include <rapidjson/document.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz_check.h"
#include "plan/canonical_json.h"
#include "plan/json_parse.h"

using namespace lumaro;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  rapidjson::Document doc;
  // As the core reads plans and requests.
  if (!parseJson(doc, {reinterpret_cast<const char*>(data), size})) return 0;

  const std::string once = canonicalJson(doc);
  rapidjson::Document again;
  if (!parseJson(again, once)) fuzz::fail("canonical JSON must parse", once);
  const std::string twice = canonicalJson(again);
  fuzz::expect(twice == once, "canonical JSON must be a fixed point", once + "\n---\n" + twice);
  return 0;
}
