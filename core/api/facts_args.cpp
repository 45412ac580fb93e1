/*
 * Reads the plan facts that the start-up and saving decisions need from a named record argument. A
 * nested reader does the reading, and its problems are passed back to the outer one.
 */
#include "api/facts_args.h"

#include <string>

namespace lumaro {

PlanFacts factsFrom(Args& args, const char* name) {
  Args in = args.inside(args.record(name));
  PlanFacts facts;
  facts.lineage = in.number("lineage");
  facts.updatedAt = in.number("updatedAt");
  facts.isSample = in.flag("isSample");
  facts.blank = in.flag("blank");
  facts.real = in.flag("real");
  // The facts are returned even after a failure, so callers must check args.ok() before using
  // them.
  if (!in.ok()) args.fail("The argument " + std::string(name) + " is not a plan's facts. " + in.problem());
  return facts;
}

std::optional<PlanFacts> optionalFacts(Args& args, const char* name) {
  if (!args.optionalRecord(name)) return std::nullopt;
  return factsFrom(args, name);
}

}  // namespace lumaro
