// The store's operations on the open plan, one command each. Every answer is
// {"patch": ..., "result": ..., "facts": ...}: the page applies the patch to
// its copy, so a heavy plan never crosses the boundary whole after a tap, and
// takes the plan's facts (keeping/facts_json.h) as they now stand.
#include <cmath>
#include <functional>

#include "api/command_args.h"
#include "api/command_groups.h"
#include "keeping/facts_json.h"
#include "plan/change_check.h"
#include "plan/json_object.h"
#include "plan/json_writer.h"
#include "plan/names.h"
#include "plan/plan_facts.h"
#include "plan/plan_json.h"
#include "plan/record_json.h"
#include "scoring/calendar.h"
#include "store/actions.h"
#include "store/changes.h"
#include "store/goals.h"
#include "store/list_edits.h"
#include "store/me_dos.h"
#include "store/measures.h"
#include "store/notes.h"
#include "store/operation_args.h"
#include "store/patch_json.h"
#include "store/points.h"
#include "store/profile.h"
#include "store/proposals.h"
#include "store/record_read.h"
#include "store/stamp.h"

namespace lumaro {
namespace {

using rapidjson::Value;

constexpr const char* kNoPlan = "No plan is open.";

// An operation: edits the plan, notes what it changed and gives its result
// as JSON text.
using Operation = std::function<std::string(Plan&, StoreContext&, PlanChange&)>;

template <typename Record>
std::string recordJson(const Record& record) {
  JsonWriter out;
  writeRecord(out, record);
  return out.take();
}

template <typename Record>
std::string recordJson(const std::optional<Record>& record) {
  return record ? recordJson(*record) : "null";
}

Time nowOf(const CoreState& state, Time nowMs) { return state.fixedNow.value_or(nowMs); }

CommandResult answer(const Plan& plan, const PlanChange& change, std::string_view result) {
  JsonWriter out;
  out.startObject();
  out.key("patch");
  writePatch(out, plan, change);
  out.key("result");
  out.raw(result);
  out.key("facts");
  writeFacts(out, plan);
  out.endObject();
  return CommandResult::value(out.take());
}

// Runs the operation on the open plan; a commit also stamps it.
CommandResult run(CoreState& state, Time nowMs, const Operation& operation, bool commit = true) {
  if (!state.open) return CommandResult::error(kNoPlan);
  const Time now = nowOf(state, nowMs);
  StoreContext context{now, todayKey(state.fixedToday, now), state.random};
  Plan& plan = state.open->plan;
  PlanChange change;
  const std::string result = operation(plan, context, change);
  if (commit) stamp(plan, now, change);
  if (change.touchesScores()) state.open->reindex(change);
  return answer(plan, change, result);
}

CommandResult commit(CoreState& state, Time nowMs, const Operation& operation) {
  return run(state, nowMs, operation, true);
}

CommandResult problem(const OperationArgs& args) { return CommandResult::error(args.problem()); }

// ---------------------------------------------------------------- clock and ids

CommandResult seedIdsCommand(CoreState& state, const Value& raw, Time) {
  OperationArgs args(raw);
  const double seed = args.number("seed");
  if (!args.ok()) return problem(args);
  state.random = seededRandom(seed);
  return CommandResult::value("null");
}

CommandResult setClockCommand(CoreState& state, const Value& raw, Time) {
  OperationArgs args(raw);
  const std::optional<double> now = args.optionalNumber("now");
  if (!args.ok()) return problem(args);
  state.fixedNow = now;
  return CommandResult::value("null");
}

CommandResult planCommand(CoreState& state, const Value&, Time) {
  if (!state.open) return CommandResult::error(kNoPlan);
  JsonWriter out;
  writePlan(state.open->plan, out);
  return CommandResult::value(out.take());
}

// ---------------------------------------------------------------- merges

// A measure or Me Action must keep belonging to a goal of the plan.
template <typename Record>
std::optional<std::string> ownerProblem(const Plan&, const Record&) {
  return std::nullopt;
}
std::optional<std::string> ownerProblem(const Plan& plan, const Measure& m) {
  if (findById(plan.goals, m.goalId)) return std::nullopt;
  return "The changed way to know names no goal of this plan.";
}
std::optional<std::string> ownerProblem(const Plan& plan, const MeAction& a) {
  if (findById(plan.goals, a.goalId)) return std::nullopt;
  return "The changed Me Action names no goal of this plan.";
}

// Merges `fields` into the record of that id; an unknown id changes nothing
// but the stamp, fields that would spoil the record are an error.
template <typename Record, typename Put>
CommandResult mergeCommand(CoreState& state, const Value& raw, Time nowMs, std::vector<Record> Plan::*list,
                           const char* idName, Put put) {
  if (!state.open) return CommandResult::error(kNoPlan);
  OperationArgs args(raw);
  const std::string id = args.text(idName);
  const Value* fields = args.record("fields");
  if (!args.ok()) return problem(args);
  std::optional<Record> merged;
  if (const Record* found = findById(state.open->plan.*list, id)) {
    merged = *found;
    if (auto spoiled = mergeFields(*merged, *fields)) return CommandResult::error(*spoiled);
    if (auto orphan = ownerProblem(state.open->plan, *merged)) return CommandResult::error(*orphan);
  }
  return commit(state, nowMs, [&](Plan& plan, StoreContext& context, PlanChange& change) {
    if (merged) put(plan, *merged, context, change);
    return std::string("null");
  });
}

CommandResult setProfileCommand(CoreState& state, const Value& raw, Time nowMs) {
  if (!state.open) return CommandResult::error(kNoPlan);
  OperationArgs args(raw);
  const Value* fields = args.record("fields");
  if (!args.ok()) return problem(args);
  Profile merged = state.open->plan.profile;
  if (auto spoiled = mergeFields(merged, *fields)) return CommandResult::error(*spoiled);
  return commit(state, nowMs, [&](Plan& plan, StoreContext&, PlanChange& change) {
    putProfile(plan, merged, change);
    return std::string("null");
  });
}

CommandResult setSettingsCommand(CoreState& state, const Value& raw, Time nowMs) {
  if (!state.open) return CommandResult::error(kNoPlan);
  OperationArgs args(raw);
  const Value* fields = args.record("fields");
  if (!args.ok()) return problem(args);
  Settings merged = state.open->plan.settings;
  if (auto spoiled = mergeFields(merged, *fields)) return CommandResult::error(*spoiled);
  return commit(state, nowMs, [&](Plan& plan, StoreContext&, PlanChange& change) {
    putSettings(plan, merged, change);
    return std::string("null");
  });
}

// ---------------------------------------------------------------- answers

CommandResult setReflectionCommand(CoreState& state, const Value& raw, Time nowMs) {
  OperationArgs args(raw);
  const std::string key = args.text("key");
  const Value* value = args.raw("value");
  if (args.ok() && !(value && (value->IsString() || (value->IsNumber() && std::isfinite(value->GetDouble())))))
    args.fail("The argument value must be text or a number.");
  if (!args.ok()) return problem(args);
  const Answer answerValue =
      value->IsString() ? Answer(std::string(textOf(*value))) : Answer(value->GetDouble());
  return commit(state, nowMs, [&](Plan& plan, StoreContext&, PlanChange& change) {
    setReflection(plan, key, answerValue, change);
    return std::string("null");
  });
}

CommandResult setGoalLineCommand(CoreState& state, const Value& raw, Time nowMs) {
  OperationArgs args(raw);
  const std::string key = args.text("key");
  const std::string text = args.text("text");
  if (!args.ok()) return problem(args);
  return commit(state, nowMs, [&](Plan& plan, StoreContext&, PlanChange& change) {
    setGoalLine(plan, key, text, change);
    return std::string("null");
  });
}

using NumberAnswer = void (*)(Plan&, const std::string&, double, PlanChange&);

CommandResult numberAnswerCommand(CoreState& state, const Value& raw, Time nowMs, NumberAnswer set) {
  OperationArgs args(raw);
  const std::string key = args.text("key");
  const double value = args.number("value");
  if (!args.ok()) return problem(args);
  return commit(state, nowMs, [&](Plan& plan, StoreContext&, PlanChange& change) {
    set(plan, key, value, change);
    return std::string("null");
  });
}

CommandResult setAssessmentCommand(CoreState& s, const Value& a, Time t) {
  return numberAnswerCommand(s, a, t, setAssessment);
}
CommandResult setStyleCommand(CoreState& s, const Value& a, Time t) { return numberAnswerCommand(s, a, t, setStyle); }
CommandResult setPersonalityCommand(CoreState& s, const Value& a, Time t) {
  return numberAnswerCommand(s, a, t, setPersonality);
}

CommandResult markScorecardSetUpCommand(CoreState& state, const Value& raw, Time nowMs) {
  OperationArgs args(raw);
  const ScorecardId scorecard = args.scorecard("scorecardId");
  if (!args.ok()) return problem(args);
  return commit(state, nowMs, [&](Plan& plan, StoreContext&, PlanChange& change) {
    markScorecardSetUp(plan, scorecard, change);
    return std::string("null");
  });
}

CommandResult completeOnboardingCommand(CoreState& state, const Value&, Time nowMs) {
  return commit(state, nowMs, [&](Plan& plan, StoreContext& context, PlanChange& change) {
    completeOnboarding(plan, context, change);
    return std::string("null");
  });
}

// A scorecard field given as something other than text counts as empty text,
// which the cleaning turns back into the built-in value.
ScorecardInput scorecardChanges(const Value& changes) {
  ScorecardInput input;
  auto text = [&](const char* name) -> std::optional<std::string> {
    const Value* found = field(changes, name);
    if (!found) return std::nullopt;
    return found->IsString() ? std::string(textOf(*found)) : std::string();
  };
  input.name = text("name");
  input.question = text("question");
  input.hue = text("hue");
  if (const Value* areas = field(changes, "areas")) {
    input.areas.emplace();
    if (areas->IsArray())
      for (const Value& area : areas->GetArray())
        input.areas->push_back(area.IsString() ? std::string(textOf(area)) : std::string());
  }
  return input;
}

CommandResult setScorecardCommand(CoreState& state, const Value& raw, Time nowMs) {
  OperationArgs args(raw);
  const ScorecardId scorecard = args.scorecard("scorecardId");
  const Value* changes = args.record("changes");
  if (!args.ok()) return problem(args);
  const ScorecardInput input = scorecardChanges(*changes);
  return commit(state, nowMs, [&](Plan& plan, StoreContext&, PlanChange& change) {
    setScorecard(plan, scorecard, input, change);
    return std::string("null");
  });
}

// ---------------------------------------------------------------- goals

CommandResult addGoalFromDraftCommand(CoreState& state, const Value& raw, Time nowMs) {
  OperationArgs args(raw);
  const Value* draftValue = args.record("draft");
  OperationArgs options = args.inside(args.optionalRecord("options"));
  GoalOptions goalOptions;
  goalOptions.state = optionalWord(options, "state", goalStateFrom, "active, later or done");
  goalOptions.startDate = options.optionalDate("startDate");
  if (!options.ok()) args.fail(options.problem());
  if (!args.ok()) return problem(args);
  DraftRead draft = goalDraftFrom(*draftValue);
  if (!draft.draft) return CommandResult::error(draft.problem);
  return commit(state, nowMs, [&](Plan& plan, StoreContext& context, PlanChange& change) {
    return recordJson(addGoalFromDraft(plan, *draft.draft, goalOptions, context, change));
  });
}

CommandResult updateGoalCommand(CoreState& state, const Value& raw, Time nowMs) {
  return mergeCommand(state, raw, nowMs, &Plan::goals, "goalId",
                      [](Plan& plan, const Goal& goal, StoreContext&, PlanChange& change) {
                        putGoal(plan, goal, change);
                      });
}

CommandResult setGoalStateCommand(CoreState& state, const Value& raw, Time nowMs) {
  OperationArgs args(raw);
  const std::string goalId = args.text("goalId");
  const GoalState goalState = word(args, "state", goalStateFrom, "active, later or done");
  if (!args.ok()) return problem(args);
  return commit(state, nowMs, [&](Plan& plan, StoreContext&, PlanChange& change) {
    setGoalState(plan, goalId, goalState, change);
    return std::string("null");
  });
}

CommandResult reorderGoalsCommand(CoreState& state, const Value& raw, Time nowMs) {
  OperationArgs args(raw);
  const ScorecardId scorecard = args.scorecard("scorecardId");
  const std::vector<std::string> ids = args.texts("ids");
  if (!args.ok()) return problem(args);
  return commit(state, nowMs, [&](Plan& plan, StoreContext&, PlanChange& change) {
    reorderGoals(plan, scorecard, ids, change);
    return std::string("null");
  });
}

CommandResult setGoalHelpsCommand(CoreState& state, const Value& raw, Time nowMs) {
  OperationArgs args(raw);
  const std::string goalId = args.text("goalId");
  const std::vector<std::string> ids = args.texts("ids");
  if (!args.ok()) return problem(args);
  return commit(state, nowMs, [&](Plan& plan, StoreContext&, PlanChange& change) {
    setGoalHelps(plan, goalId, ids, change);
    return std::string("null");
  });
}

CommandResult setGoalSupportsCommand(CoreState& state, const Value& raw, Time nowMs) {
  OperationArgs args(raw);
  const std::string goalId = args.text("goalId");
  std::optional<SupportsLink> link;
  if (const Value* given = args.optionalRecord("link")) {
    OperationArgs linkArgs = args.inside(given);
    link = SupportsLink{linkArgs.text("weId"), linkArgs.text("goalId"), linkArgs.text("weName"),
                        linkArgs.text("goalName"), {}};
    if (!linkArgs.ok()) args.fail(linkArgs.problem());
  }
  if (!args.ok()) return problem(args);
  return commit(state, nowMs, [&](Plan& plan, StoreContext&, PlanChange& change) {
    setGoalSupports(plan, goalId, link, change);
    return std::string("null");
  });
}

// An operation that names one record and nothing else.
using ByIdOperation = void (*)(Plan&, const std::string&, PlanChange&);

CommandResult byIdCommand(CoreState& state, const Value& raw, Time nowMs, const char* idName,
                          ByIdOperation operation) {
  OperationArgs args(raw);
  const std::string id = args.text(idName);
  if (!args.ok()) return problem(args);
  return commit(state, nowMs, [&](Plan& plan, StoreContext&, PlanChange& change) {
    operation(plan, id, change);
    return std::string("null");
  });
}

CommandResult removeGoalCommand(CoreState& s, const Value& a, Time t) {
  return byIdCommand(s, a, t, "goalId", removeGoal);
}

// ---------------------------------------------------------------- measures and check-ins

CommandResult addMeasureCommand(CoreState& state, const Value& raw, Time nowMs) {
  OperationArgs args(raw);
  const std::string goalId = args.text("goalId");
  const Value* fields = args.record("fields");
  if (!args.ok()) return problem(args);
  MeasureRead measure = measureFromFields(*fields);
  if (!measure.measure) return CommandResult::error(measure.problem);
  return commit(state, nowMs, [&](Plan& plan, StoreContext& context, PlanChange& change) {
    return recordJson(addMeasure(plan, goalId, *measure.measure, context, change));
  });
}

CommandResult updateMeasureCommand(CoreState& state, const Value& raw, Time nowMs) {
  return mergeCommand(state, raw, nowMs, &Plan::measures, "measureId",
                      [](Plan& plan, const Measure& m, StoreContext&, PlanChange& change) {
                        putMeasure(plan, m, change);
                      });
}

CommandResult removeMeasureCommand(CoreState& s, const Value& a, Time t) {
  return byIdCommand(s, a, t, "measureId", removeMeasure);
}

CommandResult checkInCommand(CoreState& state, const Value& raw, Time nowMs) {
  OperationArgs args(raw);
  CheckInInput input;
  input.measureId = args.text("measureId");
  input.value = args.number("value");
  input.date = args.optionalDate("date");
  input.note = args.optionalText("note");
  if (!args.ok()) return problem(args);
  return commit(state, nowMs, [&](Plan& plan, StoreContext& context, PlanChange& change) {
    return recordJson(checkIn(plan, input, context, change));
  });
}

CommandResult removeCheckInCommand(CoreState& s, const Value& a, Time t) {
  return byIdCommand(s, a, t, "checkInId", removeCheckIn);
}

// ---------------------------------------------------------------- Me Actions

CommandResult addActionCommand(CoreState& state, const Value& raw, Time nowMs) {
  OperationArgs args(raw);
  const std::string goalId = args.text("goalId");
  OperationArgs in = args.inside(args.record("input"));
  ActionInput input;
  input.text = in.text("text");
  input.kind = word(in, "kind", actionKindFrom, "habit or task");
  input.repeat = optionalWord(in, "repeat", repeatFrom, "daily or weekly");
  input.dueDate = in.optionalDate("dueDate");
  input.link = in.optionalText("link");
  input.note = in.optionalText("note");
  if (!in.ok()) args.fail(in.problem());
  if (!args.ok()) return problem(args);
  return commit(state, nowMs, [&](Plan& plan, StoreContext& context, PlanChange& change) {
    return recordJson(addAction(plan, goalId, input, context, change));
  });
}

CommandResult updateActionCommand(CoreState& state, const Value& raw, Time nowMs) {
  return mergeCommand(state, raw, nowMs, &Plan::actions, "actionId",
                      [](Plan& plan, const MeAction& a, StoreContext&, PlanChange& change) {
                        putAction(plan, a, change);
                      });
}

CommandResult removeActionCommand(CoreState& s, const Value& a, Time t) {
  return byIdCommand(s, a, t, "actionId", removeAction);
}

CommandResult toggleActionDoneCommand(CoreState& state, const Value& raw, Time nowMs) {
  OperationArgs args(raw);
  const std::string actionId = args.text("actionId");
  const std::optional<DateKey> date = args.optionalDate("date");
  if (!args.ok()) return problem(args);
  return commit(state, nowMs, [&](Plan& plan, StoreContext& context, PlanChange& change) {
    toggleActionDone(plan, actionId, date, context, change);
    return std::string("null");
  });
}

// ---------------------------------------------------------------- Me Dos

CommandResult addMeDoCommand(CoreState& state, const Value& raw, Time nowMs) {
  OperationArgs args(raw);
  OperationArgs in = args.inside(args.record("input"));
  MeDoInput input;
  input.item = in.text("item");
  input.description = in.optionalText("description");
  input.start = in.optionalDate("start");
  input.due = in.optionalDate("due");
  input.priority = in.optionalNumber("priority");
  if (in.raw("scorecards") && !in.raw("scorecards")->IsNull())
    for (const std::string& id : in.texts("scorecards")) {
      if (auto known = scorecardIdFrom(id)) input.scorecards.push_back(*known);
      else in.fail("The argument scorecards must be a list of healthy, people, money or better.");
    }
  input.goalId = in.optionalText("goalId");
  input.motivation = in.optionalText("motivation");
  input.ifNot = in.optionalText("ifNot");
  if (!in.ok()) args.fail(in.problem());
  if (!args.ok()) return problem(args);
  return commit(state, nowMs, [&](Plan& plan, StoreContext& context, PlanChange& change) {
    return recordJson(addMeDo(plan, input, context, change));
  });
}

CommandResult updateMeDoCommand(CoreState& state, const Value& raw, Time nowMs) {
  return mergeCommand(state, raw, nowMs, &Plan::meDos, "meDoId",
                      [](Plan& plan, const MeDo& d, StoreContext&, PlanChange& change) {
                        putMeDo(plan, d, change);
                      });
}

CommandResult removeMeDoCommand(CoreState& s, const Value& a, Time t) {
  return byIdCommand(s, a, t, "meDoId", removeMeDo);
}

CommandResult toggleMeDoCommand(CoreState& state, const Value& raw, Time nowMs) {
  OperationArgs args(raw);
  const std::string meDoId = args.text("meDoId");
  if (!args.ok()) return problem(args);
  return commit(state, nowMs, [&](Plan& plan, StoreContext& context, PlanChange& change) {
    toggleMeDo(plan, meDoId, context, change);
    return std::string("null");
  });
}

// ---------------------------------------------------------------- notes, lists, keepsakes

CommandResult addJournalCommand(CoreState& state, const Value& raw, Time nowMs) {
  OperationArgs args(raw);
  OperationArgs in = args.inside(args.record("input"));
  JournalInput input;
  input.date = in.optionalDate("date");
  input.text = in.text("text");
  input.goalId = in.optionalText("goalId");
  input.link = in.optionalText("link");
  input.mood = in.optionalNumber("mood");
  if (input.mood && !(*input.mood >= 1 && *input.mood <= 5))
    in.fail("The argument mood must be a number from 1 to 5.");
  if (!in.ok()) args.fail(in.problem());
  if (!args.ok()) return problem(args);
  return commit(state, nowMs, [&](Plan& plan, StoreContext& context, PlanChange& change) {
    return recordJson(addJournal(plan, input, context, change));
  });
}

CommandResult updateJournalCommand(CoreState& state, const Value& raw, Time nowMs) {
  return mergeCommand(state, raw, nowMs, &Plan::journal, "entryId",
                      [](Plan& plan, const JournalEntry& j, StoreContext& context, PlanChange& change) {
                        putJournal(plan, j, context, change);
                      });
}

CommandResult removeJournalCommand(CoreState& s, const Value& a, Time t) {
  return byIdCommand(s, a, t, "entryId", removeJournal);
}

CommandResult addListCommand(CoreState& state, const Value& raw, Time nowMs) {
  OperationArgs args(raw);
  const std::string name = args.text("name");
  if (!args.ok()) return problem(args);
  return commit(state, nowMs, [&](Plan& plan, StoreContext& context, PlanChange& change) {
    return recordJson(addList(plan, name, context, change));
  });
}

CommandResult updateListCommand(CoreState& state, const Value& raw, Time nowMs) {
  return mergeCommand(state, raw, nowMs, &Plan::lists, "listId",
                      [](Plan& plan, const PlanList& l, StoreContext&, PlanChange& change) {
                        putList(plan, l, change);
                      });
}

CommandResult removeListCommand(CoreState& s, const Value& a, Time t) {
  return byIdCommand(s, a, t, "listId", removeList);
}

CommandResult addMotivationCommand(CoreState& state, const Value& raw, Time nowMs) {
  OperationArgs args(raw);
  OperationArgs in = args.inside(args.record("input"));
  KeepsakeInput input;
  input.kind = word(in, "kind", keepsakeKindFrom, "quote, link or note");
  input.text = in.text("text");
  input.link = in.optionalText("link");
  if (!in.ok()) args.fail(in.problem());
  if (!args.ok()) return problem(args);
  return commit(state, nowMs, [&](Plan& plan, StoreContext& context, PlanChange& change) {
    return recordJson(addMotivation(plan, input, context, change));
  });
}

CommandResult removeMotivationCommand(CoreState& s, const Value& a, Time t) {
  return byIdCommand(s, a, t, "keepsakeId", removeMotivation);
}

// ---------------------------------------------------------------- proposals

CommandResult raiseProposalsCommand(CoreState& state, const Value& raw, Time nowMs) {
  OperationArgs args(raw);
  const Value* list = args.list("proposals");
  if (!args.ok()) return problem(args);
  FieldRead read = readPlanField("proposals", *list);
  if (!read.plan) return CommandResult::error(read.problem);
  return run(
      state, nowMs,
      [&](Plan& plan, StoreContext& context, PlanChange& change) {
        raiseProposals(plan, std::move(read.plan->proposals), context, change);
        return std::string("null");
      },
      false);
}

CommandResult applyChangeCommand(CoreState& state, const Value& raw, Time nowMs) {
  OperationArgs args(raw);
  const Value* change = args.raw("change");
  if (auto wrong = changeProblem(change)) return CommandResult::error("The change " + *wrong + ".");
  return commit(state, nowMs, [&](Plan& plan, StoreContext& context, PlanChange& planChange) {
    return std::string(applyChange(plan, *change, context, planChange) ? "true" : "false");
  });
}

CommandResult decideProposalCommand(CoreState& state, const Value& raw, Time nowMs) {
  OperationArgs args(raw);
  const std::string proposalId = args.text("proposalId");
  const std::optional<std::string> optionId = args.optionalText("optionId");
  if (!args.ok()) return problem(args);
  if (!state.open) return CommandResult::error(kNoPlan);
  // An unknown or decided proposal changes nothing at all, not even the stamp.
  const Proposal* found = findById(state.open->plan.proposals, proposalId);
  const bool waiting = found && found->state == ProposalState::waiting;
  return run(
      state, nowMs,
      [&](Plan& plan, StoreContext& context, PlanChange& change) {
        JsonWriter out;
        out.string(nameOf(decideProposal(plan, proposalId, optionId, context, change)));
        return out.take();
      },
      waiting);
}

CommandResult settleProposalCommand(CoreState& state, const Value& raw, Time nowMs) {
  OperationArgs args(raw);
  const std::string proposalId = args.text("proposalId");
  const double added = args.number("added");
  const double of = args.number("of");
  if (!args.ok()) return problem(args);
  // Nothing at all happens for counts that make no sense.
  return run(
      state, nowMs,
      [&](Plan& plan, StoreContext& context, PlanChange& change) {
        settleProposal(plan, proposalId, added, of, context, change);
        return std::string("null");
      },
      added >= 1 && of >= added);
}

CommandResult approveAllProposalsCommand(CoreState& state, const Value&, Time nowMs) {
  return commit(state, nowMs, [&](Plan& plan, StoreContext& context, PlanChange& change) {
    approveAllProposals(plan, context, change);
    return std::string("null");
  });
}

// ---------------------------------------------------------------- points and reviews

CommandResult completeReviewCommand(CoreState& state, const Value& raw, Time nowMs) {
  OperationArgs args(raw);
  const std::optional<DateKey> week = args.optionalDate("weekKey");
  if (args.ok() && !week) args.fail("The argument weekKey must be a date written as YYYY-MM-DD.");
  if (!args.ok()) return problem(args);
  return commit(state, nowMs, [&](Plan& plan, StoreContext& context, PlanChange& change) {
    completeReview(plan, *week, context, change);
    return std::string("null");
  });
}

CommandResult addPointsCommand(CoreState& state, const Value& raw, Time nowMs) {
  OperationArgs args(raw);
  const std::string reason = args.text("reason");
  const double amount = args.number("amount");
  if (!args.ok()) return problem(args);
  return commit(state, nowMs, [&](Plan& plan, StoreContext& context, PlanChange& change) {
    return recordJson(addPoints(plan, reason, amount, context, change));
  });
}

// ---------------------------------------------------------------- whole plans

CommandResult replaceWith(CoreState& state, Plan next) {
  PlanChange change;
  markWholePlan(state.open->plan, next, change);
  state.open = std::make_unique<OpenPlan>(std::move(next));
  return answer(state.open->plan, change, "null");
}

CommandResult replaceAllCommand(CoreState& state, const Value& raw, Time nowMs) {
  if (!state.open) return CommandResult::error(kNoPlan);
  Read<PlanArg> read = planArg(raw);
  if (!read.value) return CommandResult::error(read.problem);
  Plan next = std::move(read.value->plan);
  // A sample plan is taken as it is; any other is stamped.
  if (!next.isSample) {
    PlanChange ignored;
    stamp(next, nowOf(state, nowMs), ignored);
  }
  return replaceWith(state, std::move(next));
}

CommandResult startFreshCommand(CoreState& state, const Value&, Time nowMs) {
  if (!state.open) return CommandResult::error(kNoPlan);
  return replaceWith(state, emptyPlan(nowOf(state, nowMs)));
}

}  // namespace

std::span<const Command> storeCommands() {
  static constexpr Command kCommands[] = {
      {"seedIds", seedIdsCommand},
      {"setClock", setClockCommand},
      {"plan", planCommand},
      {"setProfile", setProfileCommand},
      {"setSettings", setSettingsCommand},
      {"setReflection", setReflectionCommand},
      {"setGoalLine", setGoalLineCommand},
      {"setAssessment", setAssessmentCommand},
      {"setStyle", setStyleCommand},
      {"setPersonality", setPersonalityCommand},
      {"markScorecardSetUp", markScorecardSetUpCommand},
      {"completeOnboarding", completeOnboardingCommand},
      {"setScorecard", setScorecardCommand},
      {"addGoalFromDraft", addGoalFromDraftCommand},
      {"updateGoal", updateGoalCommand},
      {"setGoalState", setGoalStateCommand},
      {"reorderGoals", reorderGoalsCommand},
      {"setGoalHelps", setGoalHelpsCommand},
      {"setGoalSupports", setGoalSupportsCommand},
      {"removeGoal", removeGoalCommand},
      {"addMeasure", addMeasureCommand},
      {"updateMeasure", updateMeasureCommand},
      {"removeMeasure", removeMeasureCommand},
      {"checkIn", checkInCommand},
      {"removeCheckIn", removeCheckInCommand},
      {"addAction", addActionCommand},
      {"updateAction", updateActionCommand},
      {"removeAction", removeActionCommand},
      {"toggleActionDone", toggleActionDoneCommand},
      {"addMeDo", addMeDoCommand},
      {"updateMeDo", updateMeDoCommand},
      {"removeMeDo", removeMeDoCommand},
      {"toggleMeDo", toggleMeDoCommand},
      {"addJournal", addJournalCommand},
      {"updateJournal", updateJournalCommand},
      {"removeJournal", removeJournalCommand},
      {"addList", addListCommand},
      {"updateList", updateListCommand},
      {"removeList", removeListCommand},
      {"addMotivation", addMotivationCommand},
      {"removeMotivation", removeMotivationCommand},
      {"raiseProposals", raiseProposalsCommand},
      {"applyChange", applyChangeCommand},
      {"decideProposal", decideProposalCommand},
      {"settleProposal", settleProposalCommand},
      {"approveAllProposals", approveAllProposalsCommand},
      {"completeReview", completeReviewCommand},
      {"addPoints", addPointsCommand},
      {"replaceAll", replaceAllCommand},
      {"startFresh", startFreshCommand},
  };
  return kCommands;
}

}  // namespace lumaro
