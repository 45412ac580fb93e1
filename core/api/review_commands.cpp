// The approvals page, the weekly review and the steps they take on the plan:
// finishing the review, taking up the vital few, marking a goal done.
#include <string>

#include "api/command_groups.h"
#include "api/store_answer.h"
#include "plan/canonical_json.h"
#include "plan/change_check.h"
#include "store/review_steps.h"
#include "store/stamp.h"
#include "views/approvals_json.h"
#include "views/review_json.h"

namespace lumaro {
namespace {

// Runs one edit on the open plan and answers with a store answer. The context hands the edit the
// call's clock, today and the state's random source. The edit both changes the plan and records in
// `change` what it touched, then returns its result as JSON text. The plan is stamped after every
// edit, including one that changed nothing. The score index is rebuilt only when the change
// touches scores, so cheaper edits skip it.
template <typename Edit>
CommandResult commitOn(OnOpenPlan& call, Edit edit) {
  StoreContext context{call.now, call.today, call.state.random};
  Plan& plan = call.open.plan;
  PlanChange change;
  const std::string result = edit(plan, context, change);
  stamp(plan, call.now, change);
  // The reindex comes after the stamp and before the answer, so the open plan's index matches the
  // plan for the next command that reads scores.
  if (change.touchesScores()) call.open.reindex(change);
  return storeAnswer(plan, change, result);
}

CommandResult approvalsCommand(OnOpenPlan& call, Args&) {
  return written(
      [&](JsonWriter& out) { writeApprovals(out, buildApprovals(call.open.plan, call.open.index, call.today, {})); });
}

CommandResult reviewCommand(OnOpenPlan& call, Args&) {
  return written(
      [&](JsonWriter& out) { writeReview(out, buildReview(call.open.plan, call.open.index, call.today, {})); });
}

// {weekKey} -> null
CommandResult finishReviewCommand(OnOpenPlan& call, Args& args) {
  // weekKey is read as optional and then required here, so a missing key and a malformed key get
  // the same message.
  const std::optional<DateKey> week = args.optionalDate("weekKey");
  // The failure is added only while args are still fine, so an earlier failure's message is the
  // one the caller sees.
  if (args.ok() && !week) args.fail("The argument weekKey must be a date written as YYYY-MM-DD.");
  if (!args.ok()) return CommandResult::error(args);
  // `week` is known to hold a date here, because the check above returned on every other path.
  return commitOn(call, [&](Plan& plan, StoreContext& context, PlanChange& change) {
    finishReview(plan, *week, context, change);
    return std::string("null");
  });
}

// {proposalId?, steps: [addMeDo change], of} -> {added, toast}
CommandResult takeVitalFewCommand(OnOpenPlan& call, Args& args) {
  const std::optional<std::string> proposalId = args.optionalText("proposalId");
  const double of = args.number("of");
  const rapidjson::Value* steps = args.raw("steps");
  // A missing or non-list `steps` fails here, so the loop below only ever runs over an array.
  if (args.ok() && (!steps || !steps->IsArray())) args.fail("The argument steps must be a list of changes.");
  if (!args.ok()) return CommandResult::error(args);
  std::vector<std::string> texts;
  // Every step is checked before anything is committed. The first bad step ends the command with
  // an error and leaves the plan untouched.
  for (const rapidjson::Value& step : steps->GetArray()) {
    if (auto wrong = changeProblem(&step)) return CommandResult::error("A step " + *wrong + ".");
    // Each accepted step is passed on as canonical JSON text rather than as the parsed value.
    texts.push_back(canonicalJson(step));
  }
  return commitOn(call, [&](Plan& plan, StoreContext& context, PlanChange& change) {
    // `of` arrives as a double and is truncated to int, so 3.9 becomes 3.
    const int added = takeVitalFew(plan, proposalId, texts, static_cast<int>(of), context, change);
    JsonWriter out;
    out.startObject();
    numberMember(out, "added", added);
    member(out, "toast", addedMeDosToast(added));
    out.endObject();
    return out.take();
  });
}

// {goalId} -> whether the goal was marked done
CommandResult finishGoalCommand(OnOpenPlan& call, Args& args) {
  const std::string goalId = args.text("goalId");
  if (!args.ok()) return CommandResult::error(args);
  return commitOn(call, [&](Plan& plan, StoreContext& context, PlanChange& change) {
    return std::string(finishGoal(plan, goalId, context, change) ? "true" : "false");
  });
}

}  // namespace

std::span<const Command> reviewCommands() {
  static constexpr Command kCommands[] = {
      {"approvals", onOpenPlan<approvalsCommand>},
      {"review", onOpenPlan<reviewCommand>},
  };
  return kCommands;
}

std::span<const Command> reviewStepCommands() {
  static constexpr Command kCommands[] = {
      {"finishReview", onOpenPlan<finishReviewCommand>},
      {"takeVitalFew", onOpenPlan<takeVitalFewCommand>},
      {"finishGoal", onOpenPlan<finishGoalCommand>},
  };
  return kCommands;
}

}  // namespace lumaro
