#include "api/facts_args.h"

#include <string>

namespace lumaro {

bool flag(OperationArgs& args, const char* name) {
  const rapidjson::Value* found = args.raw(name);
  if (args.ok() && !(found && found->IsBool()))
    args.fail("The argument " + std::string(name) + " must be true or false.");
  return args.ok() && found->GetBool();
}

PlanFacts factsFrom(OperationArgs& args, const char* name) {
  OperationArgs in = args.inside(args.record(name));
  PlanFacts facts;
  facts.lineage = in.number("lineage");
  facts.updatedAt = in.number("updatedAt");
  facts.isSample = flag(in, "isSample");
  facts.blank = flag(in, "blank");
  facts.real = flag(in, "real");
  if (!in.ok()) args.fail("The argument " + std::string(name) + " is not a plan's facts. " + in.problem());
  return facts;
}

std::optional<PlanFacts> optionalFacts(OperationArgs& args, const char* name) {
  if (!args.optionalRecord(name)) return std::nullopt;
  return factsFrom(args, name);
}

}  // namespace lumaro
