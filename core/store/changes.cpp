/*
 * Reads change objects from rapidjson values and applies them to the plan, recording what it edits
 * in the PlanChange. It also prunes batches of the changes that name a goal, and tells whether a
 * change sets a given measure's target. applyChange dispatches on the "type" text, and a "batch"
 * recurses over its "changes" array. A missing or mistyped field reads as empty text or as absent,
 * never as an error. Each apply helper returns false without editing the plan when the change no
 * longer fits it.
 */
#include "store/changes.h"

#include <algorithm>

#include "plan/js_lower_case.h"
#include "plan/json_object.h"
#include "plan/names.h"
#include "store/actions.h"
#include "store/goals.h"
#include "store/list_edits.h"
#include "store/me_dos.h"
#include "store/record_read.h"
#include "store/store_text.h"

namespace lumaro {
namespace {

using rapidjson::Value;

// A missing or non-string type gives empty text, which matches no type, so applyChange returns
// false for it.
std::string_view typeOf(const Value& change) {
  const Value* type = field(change, "type");
  return type && type->IsString() ? textOf(*type) : std::string_view();
}

std::string textField(const Value& change, const char* name) {
  const Value* found = field(change, name);
  return found && found->IsString() ? std::string(textOf(*found)) : std::string();
}

// Unlike textField, this keeps an absent field apart from an empty one.
std::optional<std::string> optionalText(const Value& change, const char* name) {
  const Value* found = field(change, name);
  if (!found || !found->IsString()) return std::nullopt;
  return std::string(textOf(*found));
}

Goal* activeGoal(Plan& plan, const std::string& id) {
  Goal* goal = findById(plan.goals, id);
  return goal && goal->state == GoalState::active ? goal : nullptr;
}

// The goal must exist and be active. A kind text that actionKindFrom does not know falls back to a
// task.
bool applyAddAction(Plan& plan, const Value& c, StoreContext& context, PlanChange& change) {
  const std::string goalId = textField(c, "goalId");
  if (!activeGoal(plan, goalId)) return false;
  ActionInput input;
  input.text = textField(c, "text");
  input.kind = actionKindFrom(textField(c, "kind")).value_or(ActionKind::task);
  if (auto repeat = optionalText(c, "repeat")) input.repeat = repeatFrom(*repeat);
  return addAction(plan, goalId, input, context, change).has_value();
}

// A missing endDate reads as "", which is never later than a goal's end, so the change is refused.
// Only a strictly later date is taken.
bool applyMoveDate(Plan& plan, const Value& c, PlanChange& change) {
  Goal* goal = activeGoal(plan, textField(c, "goalId"));
  const std::string endDate = textField(c, "endDate");
  // DateKeys of four-digit years order as their text does.
  if (!goal || endDate <= goal->endDate) return false;
  goal->endDate = endDate;
  change.goals.markPut(goal->id);
  return true;
}

bool applySetTarget(Plan& plan, const Value& c, PlanChange& change) {
  Measure* measure = findById(plan.measures, textField(c, "measureId"));
  const Value* target = field(c, "target");
  if (!measure || !target || !target->IsNumber() || !activeGoal(plan, measure->goalId)) return false;
  // A target equal to the current one counts as no effect: it returns false and marks nothing.
  if (measure->target == target->GetDouble()) return false;
  measure->target = target->GetDouble();
  change.measures.markPut(measure->id);
  return true;
}

// The default options leave the start at today, and the state follows the scorecard's active count
// inside addGoalFromDraft.
bool applyAddGoal(Plan& plan, const Value& c, StoreContext& context, PlanChange& change) {
  const Value* draftValue = field(c, "draft");
  if (!draftValue) return false;
  DraftRead draft = goalDraftFrom(*draftValue);
  if (!draft.draft) return false;
  addGoalFromDraft(plan, *draft.draft, {}, context, change);
  return true;
}

// Only Me Dos not yet done block a duplicate, so a finished one with the same text does not.
bool applyAddMeDo(Plan& plan, const Value& c, StoreContext& context, PlanChange& change) {
  const std::string item = textField(c, "item");
  // Compared as the page compares texts without case, so "Élan vital" and
  // "élan VITAL" are one Me Do.
  const std::string wanted = jsLowerCase(trimmedText(item));
  for (const MeDo& d : plan.meDos)
    if (!d.done && jsLowerCase(trimmedText(d.item)) == wanted) return false;
  MeDoInput input;
  input.item = item;
  input.goalId = optionalText(c, "goalId");
  // Naming a goal that is unknown or not active refuses the whole change. Leaving goalId absent is
  // allowed.
  if (input.goalId && !activeGoal(plan, *input.goalId)) return false;
  // Entries that are not strings, or that scorecardIdFrom does not know, are skipped without
  // failing the change.
  if (const Value* scorecards = field(c, "scorecards"); scorecards && scorecards->IsArray())
    for (const Value& id : scorecards->GetArray())
      if (id.IsString())
        if (auto known = scorecardIdFrom(textOf(id))) input.scorecards.push_back(*known);
  if (const Value* priority = field(c, "priority"); priority && priority->IsNumber())
    input.priority = priority->GetDouble();
  input.motivation = optionalText(c, "motivation");
  addMeDo(plan, input, context, change);
  return true;
}

}  // namespace

// "open" and "none" succeed without editing anything. Any other type the function does not know
// returns false.
bool applyChange(Plan& plan, const Value& change, StoreContext& context, PlanChange& planChange) {
  const std::string_view type = typeOf(change);
  if (type == "addAction") return applyAddAction(plan, change, context, planChange);
  if (type == "moveDate") return applyMoveDate(plan, change, planChange);
  if (type == "setTarget") return applySetTarget(plan, change, planChange);
  if (type == "addGoal") return applyAddGoal(plan, change, context, planChange);
  if (type == "addMeDo") return applyAddMeDo(plan, change, context, planChange);
  if (type == "batch") {
    const Value* changes = field(change, "changes");
    if (!changes || !changes->IsArray()) return false;
    bool any = false;
    // Every inner change is tried, also after one fails.
    for (const Value& inner : changes->GetArray()) any = applyChange(plan, inner, context, planChange) || any;
    return any;
  }
  return type == "open" || type == "none";
}

bool pruneGoalChanges(Value& change, const std::string& goalId, rapidjson::Document::AllocatorType& alloc) {
  if (typeOf(change) != "batch") return false;
  Value* changes = nullptr;
  for (auto& member : change.GetObject())
    if (textOf(member.name) == "changes") changes = &member.value;  // the last one, as JSON.parse keeps it
  if (!changes || !changes->IsArray()) return false;
  bool pruned = false;
  Value kept(rapidjson::kArrayType);
  for (Value& inner : changes->GetArray()) {
    const Value* innerGoal = field(inner, "goalId");
    // An inner change that names the goal is dropped whatever its type. A nested batch is pruned
    // first and dropped if that leaves it empty. A batch holding setTarget for g and a batch with
    // only an addAction for g loses both.
    if (innerGoal && innerGoal->IsString() && textOf(*innerGoal) == goalId) {
      pruned = true;
      continue;
    }
    if (pruneGoalChanges(inner, goalId, alloc)) {
      pruned = true;
      if (isEmptyBatch(inner)) continue;
    }
    // The kept change is deep-copied into the new array with the document's allocator.
    kept.PushBack(Value(inner, alloc), alloc);
  }
  // The array is replaced only when something was removed, so an untouched batch keeps its own
  // array.
  if (pruned) *changes = std::move(kept);
  return pruned;
}

// A batch whose "changes" field is missing or not an array does not count as empty here.
bool isEmptyBatch(const Value& change) {
  if (typeOf(change) != "batch") return false;
  const Value* changes = field(change, "changes");
  return changes && changes->IsArray() && changes->Empty();
}

// Looks through nested batches at any depth.
bool setsTargetOf(const Value& change, const std::string& measureId) {
  const std::string_view type = typeOf(change);
  if (type == "setTarget") return textField(change, "measureId") == measureId;
  if (type != "batch") return false;
  const Value* changes = field(change, "changes");
  if (!changes || !changes->IsArray()) return false;
  return std::any_of(changes->Begin(), changes->End(),
                     [&](const Value& inner) { return setsTargetOf(inner, measureId); });
}

}  // namespace lumaro
