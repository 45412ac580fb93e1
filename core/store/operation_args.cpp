/*
 * Reads the typed arguments of a store operation from a JSON record and keeps only the first
 * problem as a sentence. Every reader looks its name up through present, which treats an absent
 * member and a null member alike. Required readers record a problem and return an empty value when
 * the member is missing or of the wrong type. Optional readers return nothing when the member is
 * absent, but still record a problem for a wrong type. Callers check ok() once all reads are done.
 */
#include "store/operation_args.h"

#include <cmath>

#include "plan/json_object.h"
#include "plan/names.h"

namespace lumaro {

using rapidjson::Value;

const Value* OperationArgs::raw(const char* name) const { return field(args_, name); }

const Value* OperationArgs::present(const char* name) const {
  const Value* found = field(args_, name);
  return found && !found->IsNull() ? found : nullptr;
}

// Only the first sentence is kept, so the reported problem names the argument that failed first in
// the order the operation read them.
void OperationArgs::fail(std::string sentence) {
  if (problem_.empty()) problem_ = std::move(sentence);
}

std::string OperationArgs::text(const char* name) {
  const Value* found = present(name);
  if (found && found->IsString()) return std::string(textOf(*found));
  fail("The argument " + std::string(name) + " must be text.");
  return {};
}

double OperationArgs::number(const char* name) {
  const Value* found = present(name);
  // Non-finite values are refused as well. The 0 returned on failure is not a real value, so
  // callers must check ok() before using it.
  if (found && found->IsNumber() && std::isfinite(found->GetDouble())) return found->GetDouble();
  fail("The argument " + std::string(name) + " must be a number.");
  return 0;
}

const Value* OperationArgs::record(const char* name) {
  const Value* found = present(name);
  if (found && found->IsObject()) return found;
  fail("The argument " + std::string(name) + " must be a record.");
  return nullptr;
}

const Value* OperationArgs::list(const char* name) {
  const Value* found = present(name);
  if (found && found->IsArray()) return found;
  fail("The argument " + std::string(name) + " must be a list.");
  return nullptr;
}

std::vector<std::string> OperationArgs::texts(const char* name) {
  const Value* found = present(name);
  std::vector<std::string> out;
  if (found && found->IsArray()) {
    for (const Value& item : found->GetArray()) {
      // Stops at the first item that is not text, and the size comparison below then fails. For
      // example, ["a", 3, "b"] gives one text against three items, so the whole argument is a
      // problem rather than a shortened list.
      if (!item.IsString()) break;
      out.emplace_back(textOf(item));
    }
    if (out.size() == found->Size()) return out;
  }
  fail("The argument " + std::string(name) + " must be a list of text.");
  return {};
}

ScorecardId OperationArgs::scorecard(const char* name) {
  return word(*this, name, scorecardIdFrom, "healthy, people, money or better");
}

std::optional<std::string> OperationArgs::optionalText(const char* name) {
  if (!present(name)) return std::nullopt;
  std::string value = text(name);
  // ok() reflects every read so far, so a problem recorded earlier for another argument also makes
  // this read give nothing, even when its own text is valid.
  if (!ok()) return std::nullopt;
  return value;
}

std::optional<double> OperationArgs::optionalNumber(const char* name) {
  if (!present(name)) return std::nullopt;
  double value = number(name);
  if (!ok()) return std::nullopt;
  return value;
}

std::optional<DateKey> OperationArgs::optionalDate(const char* name) {
  const Value* found = present(name);
  if (!found) return std::nullopt;
  if (found->IsString() && isDateKey(textOf(*found))) return DateKey(textOf(*found));
  fail("The argument " + std::string(name) + " must be a date written as YYYY-MM-DD.");
  return std::nullopt;
}

const Value* OperationArgs::optionalRecord(const char* name) {
  if (!present(name)) return nullptr;
  return record(name);
}

OperationArgs OperationArgs::inside(const Value* record) const {
  // A null record reads as an empty object: required reads inside it fail with a named problem,
  // and optional reads give nothing. The inner reader starts with no problem of its own.
  static const Value kEmpty(rapidjson::kObjectType);
  return OperationArgs(record ? *record : kEmpty);
}

}  // namespace lumaro
