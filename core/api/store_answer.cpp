/*
 * Builds the answer of every command that changes the open plan: the patch written from the
 * change, the raw result, and the plan's current facts.
 */
#include "api/store_answer.h"

#include "keeping/facts_json.h"
#include "plan/json_writer.h"
#include "store/patch_json.h"

namespace lumaro {

CommandResult storeAnswer(const Plan& plan, const PlanChange& change, std::string_view result) {
  return written([&](JsonWriter& out) {
    out.startObject();
    out.key("patch");
    writePatch(out, plan, change);
    out.key("result");
    out.raw(result);
    out.key("facts");
    writeFacts(out, plan);
    out.endObject();
  });
}

}  // namespace lumaro
