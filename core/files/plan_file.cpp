/*
 * Writes a plan as indented JSON and reads a chosen file back into a plan. Reading strips a
 * leading mark and parses with rapidjson. It then fills the profile, settings, updatedAt and
 * isSample from a freshly made empty plan, and runs checkPlan, planFromJson and migratePlan in
 * that order. The check thus sees completed fields, and migration runs only on a checked plan. Any
 * failure returns a message and no plan.
 */
#include "files/plan_file.h"

#include <rapidjson/document.h>

#include <utility>

#include "files/json_indent.h"
#include "plan/json_kinds.h"
#include "plan/json_object.h"
#include "plan/json_parse.h"
#include "plan/migrate.h"
#include "plan/plan_check.h"
#include "plan/plan_facts.h"
#include "plan/plan_json.h"

namespace lumaro {
namespace {

using rapidjson::Value;
using Allocator = rapidjson::Document::AllocatorType;

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// The member's value to change in place; a repeated name changes its last
// value, the one the plan is read with.
Value* fieldToChange(Value& object, std::string_view name) {
  // The cast is sound because object is non-const here; field gives back a const pointer only.
  return const_cast<Value*>(field(object, name));
}

// An existing member keeps its place and takes the new value; a new name is appended at the end.
void setField(Value& object, std::string_view name, Value value, Allocator& allocator) {
  if (Value* existing = fieldToChange(object, name)) {
    *existing = std::move(value);
    return;
  }
  // The name is copied into the document's allocator, since the view does not own its characters.
  object.AddMember(Value(name.data(), static_cast<rapidjson::SizeType>(name.size()), allocator),
                   std::move(value), allocator);
}

// `over` laid over `defaults` as {...defaults, ...over} would: the defaults'
// names first, each with the file's value when it has one, then the file's
// other names in its own order.
Value laidOver(const Value& defaults, const Value& over, Allocator& allocator) {
  Value out(rapidjson::kObjectType);
  // For defaults {theme, businessTerms, macCardDismissed} over {fontSize, theme}, the result is
  // theme with the file's value, the two defaults, then fontSize.
  for (const JsonMember* m : jsMembers(defaults)) {
    const Value* given = field(over, textOf(m->name));
    // Values are copied rather than moved, because over is the very member setField overwrites
    // with this result.
    out.AddMember(Value(m->name, allocator), Value(given ? *given : m->value, allocator), allocator);
  }
  for (const JsonMember* m : jsMembers(over)) {
    // Names already placed from the defaults are skipped, so none appears twice.
    if (field(defaults, textOf(m->name))) continue;
    out.AddMember(Value(m->name, allocator), Value(m->value, allocator), allocator);
  }
  return out;
}

void complete(rapidjson::Document& doc, Time now) {
  Allocator& allocator = doc.GetAllocator();
  rapidjson::Document fresh;
  // The defaults come from an empty plan made at now, so a profile without createdAt gets now.
  parseJson(fresh, planToJson(emptyPlan(now)));
  const Value& freshProfile = *field(fresh, "profile");
  const Value& freshSettings = *field(fresh, "settings");

  // A profile that is not a record is left as it is, for checkPlan to report the profile as
  // missing.
  if (const Value* profile = field(doc, "profile"); isRecord(profile))
    setField(doc, "profile", laidOver(freshProfile, *profile, allocator), allocator);

  // Settings that are missing or not a record are replaced by the defaults whole.
  const Value* settings = field(doc, "settings");
  setField(doc, "settings",
           isRecord(settings) ? laidOver(freshSettings, *settings, allocator)
                              : Value(freshSettings, allocator),
           allocator);

  // Only a numeric updatedAt is kept; text or absence becomes now.
  if (!isNumber(field(doc, "updatedAt"))) setField(doc, "updatedAt", Value(now), allocator);

  const Value* sample = field(doc, "isSample");
  // Anything but the boolean true, the text "true" included, is stored as false.
  setField(doc, "isSample", Value(sample && sample->IsBool() && sample->GetBool()), allocator);
}

}  // namespace

// The compact JSON from planToJson is laid out by indentJson; no mark is added.
std::string planFileText(const Plan& plan) { return indentJson(planToJson(plan)); }

std::string notAWholePlanMessage(std::string_view problem) {
  return "That file is not a whole Lumaro plan. " + std::string(problem) +
         " Choose a file made with Export everything (JSON). Nothing was changed.";
}

PlanFileRead readPlanFile(std::string_view text, Time now) {
  // A browser reading the file as text drops a byte-order mark; so does this.
  if (text.substr(0, kByteOrderMark.size()) == kByteOrderMark) text.remove_prefix(kByteOrderMark.size());
  rapidjson::Document doc;
  // Empty text, a cut-short file or a number beyond a double all fail here with the same message.
  if (!parseJson(doc, text)) return {std::nullopt, std::string(kPlanFileUnreadable)};
  // Non-objects skip completion and reach checkPlan, which rejects them.
  if (doc.IsObject()) complete(doc, now);
  if (auto problem = checkPlan(doc)) return {std::nullopt, notAWholePlanMessage(*problem)};
  Plan plan = planFromJson(doc);
  // Migration runs on the converted plan, after the check has passed.
  migratePlan(plan);
  return {std::move(plan), {}};
}

// filePlan is taken by value, so the caller's copy is left unchanged.
Plan keepPrivateParts(Plan filePlan, const Plan& current) {
  filePlan.journal = current.journal;
  filePlan.reflection = current.reflection;
  return filePlan;
}

bool offersKeepingPrivateParts(const Plan& filePlan, const Plan& current) {
  // An example plan's notes are never offered for keeping.
  return !hasPrivateParts(filePlan) && hasPrivateParts(current) && !current.isSample;
}

}  // namespace lumaro
