/*
 * Keeps Me Dos. One fill step normalises the form input for both adding and editing, so both apply
 * the same trimming, priority rounding and scorecard cap. Toggling couples the done flag with
 * points: a points entry is added when a Me Do is done and the last such entry is taken away when
 * it is reopened. Each change is noted in the plan change's Me Do list.
 */
#include "store/me_dos.h"

#include <algorithm>
#include <cmath>

#include "store/list_edits.h"
#include "store/points.h"
#include "store/store_text.h"

namespace lumaro {

namespace {

// Absent text and text that is blank after trimming both give no value.
std::optional<std::string> keptText(const std::optional<std::string>& text) {
  if (!text) return std::nullopt;
  std::string trimmed = trimmedText(*text);
  if (trimmed.empty()) return std::nullopt;
  return trimmed;
}

void fill(MeDo& meDo, const MeDoInput& input) {
  meDo.item = trimmedText(input.item);
  meDo.description = keptText(input.description);
  meDo.start = input.start;
  meDo.due = input.due;
  // Rounded as JavaScript's Math.round rounds: halves go up.
  meDo.priority = input.priority ? std::clamp(std::floor(*input.priority + 0.5), 1.0, 10.0) : 5;
  meDo.scorecards = input.scorecards;
  // Scorecards past the fourth are dropped, and the first four keep their order.
  if (meDo.scorecards.size() > 4) meDo.scorecards.resize(4);
  meDo.goalId = keptText(input.goalId);
  meDo.motivation = keptText(input.motivation);
  meDo.ifNot = keptText(input.ifNot);
}

}  // namespace

MeDo addMeDo(Plan& plan, const MeDoInput& input, StoreContext& context, PlanChange& change) {
  MeDo meDo;
  meDo.id = newId(context, "d", plan.meDos);
  fill(meDo, input);
  meDo.createdAt = context.now;
  return append(plan.meDos, std::move(meDo), change.meDos);
}

void editMeDo(Plan& plan, const std::string& meDoId, const MeDoInput& input, PlanChange& change) {
  // An unknown id changes nothing and notes nothing. Fields that fill does not touch, such as id,
  // createdAt, done and doneAt, stay.
  if (MeDo* found = findById(plan.meDos, meDoId)) {
    fill(*found, input);
    change.meDos.markPut(meDoId);
  }
}

void putMeDo(Plan& plan, const MeDo& meDo, PlanChange& change) {
  if (MeDo* found = findById(plan.meDos, meDo.id)) {
    *found = meDo;
    change.meDos.markPut(meDo.id);
  }
}

void removeMeDo(Plan& plan, const std::string& meDoId, PlanChange& change) {
  removeById(plan.meDos, meDoId, change.meDos);
}

void toggleMeDo(Plan& plan, const std::string& meDoId, StoreContext& context, PlanChange& change) {
  MeDo* meDo = findById(plan.meDos, meDoId);
  if (!meDo) return;
  meDo->done = !meDo->done;
  change.meDos.markPut(meDoId);
  if (meDo->done) {
    meDo->doneAt = context.now;
    // Reopening takes the last kMeDoDone entry, which is not necessarily the one this Me Do
    // earned.
    addPoints(plan, kMeDoDone, 2, context, change);
  } else {
    meDo->doneAt.reset();
    removeLastPoints(plan, kMeDoDone, change);
  }
}

}  // namespace lumaro
