// The store's operations on the open plan, one command each, each answered
// with a store answer (api/store_answer.h).
#include <cmath>
#include <functional>

#include "api/command_groups.h"
#include "api/store_answer.h"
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
#include "store/patch_json.h"
#include "store/points.h"
#include "store/profile.h"
#include "store/proposals.h"
#include "store/record_read.h"
#include "store/stamp.h"
#include "views/approvals.h"

namespace lumaro {
namespace {

using rapidjson::Value;

// An operation: edits the plan, notes what it changed and gives its result
// as JSON text.
using Operation = std::function<std::string(Plan&, StoreContext&, PlanChange&)>;

// Writes one plan record as JSON text, in the same form the record takes inside the plan.
template <typename Record>
std::string recordJson(const Record& record) {
  JsonWriter out;
  writeRecord(out, record);
  return out.take();
}

// An absent record answers JSON null.
template <typename Record>
std::string recordJson(const std::optional<Record>& record) {
  return record ? recordJson(*record) : "null";
}

// Runs the operation on the open plan; a commit also stamps it.
CommandResult run(OnOpenPlan& call, const Operation& operation, bool commit = true) {
  // The context takes the call's clock, today and the state's random source, so ids drawn by the
  // operation come from whatever seedIds last set.
  StoreContext context{call.now, call.today, call.state.random};
  Plan& plan = call.open.plan;
  PlanChange change;
  const std::string result = operation(plan, context, change);
  // Only a commit stamps the plan. Passing false leaves the stamp alone, which raiseProposals does
  // and which decideProposal and settleProposal do when nothing is decided.
  if (commit) stamp(plan, call.now, change);
  // The score index is rebuilt only when the change reaches scores, so that later score reads see
  // the edit.
  if (change.touchesScores()) call.open.reindex(change);
  // A store answer is sent even when nothing changed; the patch then comes from an empty change.
  return storeAnswer(plan, change, result);
}

// Runs the operation and always stamps.
CommandResult commit(OnOpenPlan& call, const Operation& operation) { return run(call, operation, true); }

// ---------------------------------------------------------------- clock and ids

CommandResult seedIdsCommand(CoreState& state, Args& args, Time) {
  // The seed becomes the state's random source. Every later StoreContext takes it from there (see
  // `run`), so ids drawn after a seed follow from that seed.
  const double seed = args.number("seed");
  if (!args.ok()) return CommandResult::error(args);
  state.random = seededRandom(seed);
  return CommandResult::value("null");
}

CommandResult setClockCommand(CoreState& state, Args& args, Time) {
  const std::optional<double> now = args.optionalNumber("now");
  if (!args.ok()) return CommandResult::error(args);
  // An absent `now` clears the fixed clock, so callers such as openStartPlan fall back to the real
  // time they are given.
  state.fixedNow = now;
  return CommandResult::value("null");
}

// Writes the whole open plan and changes nothing.
CommandResult planCommand(OnOpenPlan& call, Args&) {
  return written([&](JsonWriter& out) { writePlan(call.open.plan, out); });
}

// ---------------------------------------------------------------- merges

// A measure or Me Action must keep belonging to a goal of the plan.
template <typename Record>
std::optional<std::string> ownerProblem(const Plan&, const Record&) {
  // Records without an owner rule always pass.
  return std::nullopt;
}
std::optional<std::string> ownerProblem(const Plan& plan, const Measure& m) {
  // The check runs on the merged record, so fields that move a measure to a goal this plan lacks
  // are refused.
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
CommandResult mergeCommand(OnOpenPlan& call, Args& args, std::vector<Record> Plan::*list, const char* idName,
                           Put put) {
  // Shared by every update command. `list` is a pointer to the Plan member holding the records, so
  // one body serves goals, measures, Me Actions, Me Dos, journal entries and lists.
  const std::string id = args.text(idName);
  const Value* fields = args.record("fields");
  if (!args.ok()) return CommandResult::error(args);
  std::optional<Record> merged;
  // The fields are merged into a copy, so a refusal leaves the stored record as it was.
  if (const Record* found = findById(call.open.plan.*list, id)) {
    merged = *found;
    // Errors from the merge or the owner rule return before the commit: no stamp and no patch. For
    // example, updateMeasure with fields {"goalId": "nope"} gives "The changed way to know names
    // no goal of this plan."
    if (auto spoiled = mergeFields(*merged, *fields)) return CommandResult::error(*spoiled);
    if (auto orphan = ownerProblem(call.open.plan, *merged)) return CommandResult::error(*orphan);
  }
  // An unknown id leaves `merged` empty. The commit still stamps and answers, but nothing is put.
  return commit(call, [&](Plan& plan, StoreContext& context, PlanChange& change) {
    if (merged) put(plan, *merged, context, change);
    return std::string("null");
  });
}

CommandResult setProfileCommand(OnOpenPlan& call, Args& args) {
  const Value* fields = args.record("fields");
  if (!args.ok()) return CommandResult::error(args);
  // The merge starts from the current profile, so fields left out keep their values.
  Profile merged = call.open.plan.profile;
  if (auto spoiled = mergeFields(merged, *fields)) return CommandResult::error(*spoiled);
  return commit(call, [&](Plan& plan, StoreContext&, PlanChange& change) {
    putProfile(plan, merged, change);
    return std::string("null");
  });
}

CommandResult setSettingsCommand(OnOpenPlan& call, Args& args) {
  const Value* fields = args.record("fields");
  if (!args.ok()) return CommandResult::error(args);
  // As with the profile, the merge runs on a copy of the current settings and is put whole.
  Settings merged = call.open.plan.settings;
  if (auto spoiled = mergeFields(merged, *fields)) return CommandResult::error(*spoiled);
  return commit(call, [&](Plan& plan, StoreContext&, PlanChange& change) {
    putSettings(plan, merged, change);
    return std::string("null");
  });
}

// ---------------------------------------------------------------- answers

CommandResult setReflectionCommand(OnOpenPlan& call, Args& args) {
  const std::string key = args.text("key");
  const Value* value = args.raw("value");
  // The value must be text or a finite number. An integer passes too and is read through
  // GetDouble.
  if (args.ok() && !(value && (value->IsString() || (value->IsNumber() && std::isfinite(value->GetDouble())))))
    args.fail("The argument value must be text or a number.");
  if (!args.ok()) return CommandResult::error(args);
  // Text is kept as text and any number as a double, for example 4 becomes 4.0.
  const Answer answerValue =
      value->IsString() ? Answer(std::string(textOf(*value))) : Answer(value->GetDouble());
  return commit(call, [&](Plan& plan, StoreContext&, PlanChange& change) {
    setReflection(plan, key, answerValue, change);
    return std::string("null");
  });
}

CommandResult setGoalLineCommand(OnOpenPlan& call, Args& args) {
  const std::string key = args.text("key");
  const std::string text = args.text("text");
  if (!args.ok()) return CommandResult::error(args);
  return commit(call, [&](Plan& plan, StoreContext&, PlanChange& change) {
    setGoalLine(plan, key, text, change);
    return std::string("null");
  });
}

using NumberAnswer = void (*)(Plan&, const std::string&, double, PlanChange&);

// Shared by the three commands that set a numbered answer under a key. Each passes its own setter
// with the NumberAnswer signature.
CommandResult numberAnswerCommand(OnOpenPlan& call, Args& args, NumberAnswer set) {
  const std::string key = args.text("key");
  const double value = args.number("value");
  if (!args.ok()) return CommandResult::error(args);
  return commit(call, [&](Plan& plan, StoreContext&, PlanChange& change) {
    set(plan, key, value, change);
    return std::string("null");
  });
}

CommandResult setAssessmentCommand(OnOpenPlan& c, Args& a) {
  return numberAnswerCommand(c, a, setAssessment);
}
CommandResult setStyleCommand(OnOpenPlan& c, Args& a) { return numberAnswerCommand(c, a, setStyle); }
CommandResult setPersonalityCommand(OnOpenPlan& c, Args& a) {
  return numberAnswerCommand(c, a, setPersonality);
}

CommandResult markScorecardSetUpCommand(OnOpenPlan& call, Args& args) {
  const ScorecardId scorecard = args.scorecard("scorecardId");
  if (!args.ok()) return CommandResult::error(args);
  return commit(call, [&](Plan& plan, StoreContext&, PlanChange& change) {
    // The scorecard id is checked while the arguments are read, so the setter only ever sees a
    // known scorecard.
    markScorecardSetUp(plan, scorecard, change);
    return std::string("null");
  });
}

CommandResult completeOnboardingCommand(OnOpenPlan& call, Args&) {
  return commit(call, [&](Plan& plan, StoreContext& context, PlanChange& change) {
    // Takes no arguments. The context is passed because finishing may need the clock or new ids.
    completeOnboarding(plan, context, change);
    return std::string("null");
  });
}

// A scorecard field given as something other than text counts as empty text,
// which the cleaning turns back into the built-in value.
ScorecardInput scorecardChanges(const Value& changes) {
  ScorecardInput input;
  // An absent field stays nullopt, while a present field always becomes text.
  auto text = [&](const char* name) -> std::optional<std::string> {
    const Value* found = field(changes, name);
    if (!found) return std::nullopt;
    return found->IsString() ? std::string(textOf(*found)) : std::string();
  };
  input.name = text("name");
  input.question = text("question");
  input.hue = text("hue");
  // A present "areas" always yields a list. A non-array such as 5 gives an empty list, and ["a",
  // 2] gives ["a", ""].
  if (const Value* areas = field(changes, "areas")) {
    input.areas.emplace();
    if (areas->IsArray())
      for (const Value& area : areas->GetArray())
        input.areas->push_back(area.IsString() ? std::string(textOf(area)) : std::string());
  }
  return input;
}

CommandResult setScorecardCommand(OnOpenPlan& call, Args& args) {
  const ScorecardId scorecard = args.scorecard("scorecardId");
  const Value* changes = args.record("changes");
  if (!args.ok()) return CommandResult::error(args);
  // The changes are turned into input before the commit. Their reading has no error path, so any
  // record is accepted.
  const ScorecardInput input = scorecardChanges(*changes);
  return commit(call, [&](Plan& plan, StoreContext&, PlanChange& change) {
    setScorecard(plan, scorecard, input, change);
    return std::string("null");
  });
}

// ---------------------------------------------------------------- goals

CommandResult addGoalFromDraftCommand(OnOpenPlan& call, Args& args) {
  const Value* draftValue = args.record("draft");
  // Options are optional. `inside` reads them as arguments of their own, and failWith below
  // carries any failure of theirs back into `args`.
  Args options = args.inside(args.optionalRecord("options"));
  GoalOptions goalOptions;
  // The state, when given, must be one of active, later or done. Otherwise the options fail.
  goalOptions.state = options.optionalWord("state", goalStateFrom, "active, later or done");
  goalOptions.startDate = options.optionalDate("startDate");
  args.failWith(options);
  if (!args.ok()) return CommandResult::error(args);
  // The draft is checked before the commit, so a bad draft is answered with its problem and leaves
  // the plan unstamped.
  DraftRead draft = goalDraftFrom(*draftValue);
  if (!draft.draft) return CommandResult::error(draft.problem);
  return commit(call, [&](Plan& plan, StoreContext& context, PlanChange& change) {
    return recordJson(addGoalFromDraft(plan, *draft.draft, goalOptions, context, change));
  });
}

CommandResult updateGoalCommand(OnOpenPlan& call, Args& args) {
  return mergeCommand(call, args, &Plan::goals, "goalId",
                      [](Plan& plan, const Goal& goal, StoreContext&, PlanChange& change) {
                        putGoal(plan, goal, change);
                      });
}

CommandResult setGoalStateCommand(OnOpenPlan& call, Args& args) {
  const std::string goalId = args.text("goalId");
  // The state is required here, unlike in addGoalFromDraft's options.
  const GoalState goalState = args.word("state", goalStateFrom, "active, later or done");
  if (!args.ok()) return CommandResult::error(args);
  return commit(call, [&](Plan& plan, StoreContext&, PlanChange& change) {
    setGoalState(plan, goalId, goalState, change);
    return std::string("null");
  });
}

CommandResult reorderGoalsCommand(OnOpenPlan& call, Args& args) {
  const ScorecardId scorecard = args.scorecard("scorecardId");
  // The ids give the new order of the goals within that one scorecard.
  const std::vector<std::string> ids = args.texts("ids");
  if (!args.ok()) return CommandResult::error(args);
  return commit(call, [&](Plan& plan, StoreContext&, PlanChange& change) {
    reorderGoals(plan, scorecard, ids, change);
    return std::string("null");
  });
}

CommandResult setGoalHelpsCommand(OnOpenPlan& call, Args& args) {
  const std::string goalId = args.text("goalId");
  // The ids are the goals named as helps of `goalId`.
  const std::vector<std::string> ids = args.texts("ids");
  if (!args.ok()) return CommandResult::error(args);
  return commit(call, [&](Plan& plan, StoreContext&, PlanChange& change) {
    setGoalHelps(plan, goalId, ids, change);
    return std::string("null");
  });
}

CommandResult setGoalSupportsCommand(OnOpenPlan& call, Args& args) {
  const std::string goalId = args.text("goalId");
  std::optional<SupportsLink> link;
  // Without a link, nullopt is passed on. With one, all four texts are required, and the fifth
  // member starts empty.
  if (const Value* given = args.optionalRecord("link")) {
    Args linkArgs = args.inside(given);
    link = SupportsLink{linkArgs.text("weId"), linkArgs.text("goalId"), linkArgs.text("weName"),
                        linkArgs.text("goalName"), {}};
    args.failWith(linkArgs);
  }
  if (!args.ok()) return CommandResult::error(args);
  return commit(call, [&](Plan& plan, StoreContext&, PlanChange& change) {
    setGoalSupports(plan, goalId, link, change);
    return std::string("null");
  });
}

// An operation that names one record and nothing else.
using ByIdOperation = void (*)(Plan&, const std::string&, PlanChange&);

// Shared by the commands that take only one id: the removes and finishListName. The named field is
// the only argument read.
CommandResult byIdCommand(OnOpenPlan& call, Args& args, const char* idName, ByIdOperation operation) {
  const std::string id = args.text(idName);
  if (!args.ok()) return CommandResult::error(args);
  return commit(call, [&](Plan& plan, StoreContext&, PlanChange& change) {
    operation(plan, id, change);
    return std::string("null");
  });
}

CommandResult removeGoalCommand(OnOpenPlan& c, Args& a) {
  return byIdCommand(c, a, "goalId", removeGoal);
}

// ---------------------------------------------------------------- measures and check-ins

CommandResult addMeasureCommand(OnOpenPlan& call, Args& args) {
  const std::string goalId = args.text("goalId");
  const Value* fields = args.record("fields");
  if (!args.ok()) return CommandResult::error(args);
  // The fields are turned into a whole measure before the commit, so a bad field is an error and
  // the plan stays unstamped.
  MeasureRead measure = measureFromFields(*fields);
  if (!measure.measure) return CommandResult::error(measure.problem);
  return commit(call, [&](Plan& plan, StoreContext& context, PlanChange& change) {
    // The answer is the measure as added, written as a record, or null when recordJson is given
    // nothing.
    return recordJson(addMeasure(plan, goalId, *measure.measure, context, change));
  });
}

CommandResult updateMeasureCommand(OnOpenPlan& call, Args& args) {
  return mergeCommand(call, args, &Plan::measures, "measureId",
                      [](Plan& plan, const Measure& m, StoreContext&, PlanChange& change) {
                        putMeasure(plan, m, change);
                      });
}

CommandResult removeMeasureCommand(OnOpenPlan& c, Args& a) {
  return byIdCommand(c, a, "measureId", removeMeasure);
}

CommandResult checkInCommand(OnOpenPlan& call, Args& args) {
  CheckInInput input;
  // The measure and the value are required. Without a date or note, those are left to checkIn.
  input.measureId = args.text("measureId");
  input.value = args.number("value");
  input.date = args.optionalDate("date");
  input.note = args.optionalText("note");
  if (!args.ok()) return CommandResult::error(args);
  return commit(call, [&](Plan& plan, StoreContext& context, PlanChange& change) {
    return recordJson(checkIn(plan, input, context, change));
  });
}

CommandResult removeCheckInCommand(OnOpenPlan& c, Args& a) {
  return byIdCommand(c, a, "checkInId", removeCheckIn);
}

// ---------------------------------------------------------------- Me Actions

CommandResult addActionCommand(OnOpenPlan& call, Args& args) {
  const std::string goalId = args.text("goalId");
  // The form's fields come from the required "input" record. Its failures reach `args` only
  // through failWith below.
  Args in = args.inside(args.record("input"));
  ActionInput input;
  input.text = in.text("text");
  // The kind must be habit or task. The repeat, when given, must be daily or weekly.
  input.kind = in.word("kind", actionKindFrom, "habit or task");
  input.repeat = in.optionalWord("repeat", repeatFrom, "daily or weekly");
  input.dueDate = in.optionalDate("dueDate");
  input.link = in.optionalText("link");
  input.note = in.optionalText("note");
  args.failWith(in);
  if (!args.ok()) return CommandResult::error(args);
  return commit(call, [&](Plan& plan, StoreContext& context, PlanChange& change) {
    return recordJson(addAction(plan, goalId, input, context, change));
  });
}

CommandResult updateActionCommand(OnOpenPlan& call, Args& args) {
  return mergeCommand(call, args, &Plan::actions, "actionId",
                      [](Plan& plan, const MeAction& a, StoreContext&, PlanChange& change) {
                        putAction(plan, a, change);
                      });
}

CommandResult removeActionCommand(OnOpenPlan& c, Args& a) {
  return byIdCommand(c, a, "actionId", removeAction);
}

CommandResult toggleActionDoneCommand(OnOpenPlan& call, Args& args) {
  const std::string actionId = args.text("actionId");
  // An optional date is passed on as it is, and checkIn decides how to treat it.
  const std::optional<DateKey> date = args.optionalDate("date");
  if (!args.ok()) return CommandResult::error(args);
  return commit(call, [&](Plan& plan, StoreContext& context, PlanChange& change) {
    toggleActionDone(plan, actionId, date, context, change);
    return std::string("null");
  });
}

// ---------------------------------------------------------------- Me Dos

// The Me Do form's fields, as addMeDo and editMeDo read them.
MeDoInput meDoInputOf(Args& args) {
  // Callers must check `args.ok()` after this returns: failures are folded into `args`, but the
  // function still hands back a partly filled input.
  Args in = args.inside(args.record("input"));
  MeDoInput input;
  input.item = in.text("item");
  input.description = in.optionalText("description");
  input.start = in.optionalDate("start");
  input.due = in.optionalDate("due");
  input.priority = in.optionalNumber("priority");
  // A missing or null "scorecards" leaves the list empty. Otherwise it must be a list of texts.
  if (in.raw("scorecards") && !in.raw("scorecards")->IsNull())
    for (const std::string& id : in.texts("scorecards")) {
      // Each known id is kept. One unknown id fails the whole input, so ["money", "pets"] is
      // refused.
      if (auto known = scorecardIdFrom(id)) input.scorecards.push_back(*known);
      else in.fail("The argument scorecards must be a list of healthy, people, money or better.");
    }
  input.goalId = in.optionalText("goalId");
  input.motivation = in.optionalText("motivation");
  input.ifNot = in.optionalText("ifNot");
  args.failWith(in);
  return input;
}

CommandResult addMeDoCommand(OnOpenPlan& call, Args& args) {
  const MeDoInput input = meDoInputOf(args);
  if (!args.ok()) return CommandResult::error(args);
  return commit(call, [&](Plan& plan, StoreContext& context, PlanChange& change) {
    return recordJson(addMeDo(plan, input, context, change));
  });
}

CommandResult editMeDoCommand(OnOpenPlan& call, Args& args) {
  // The id and the form are read before the single check, so a failure in either is reported.
  const std::string meDoId = args.text("meDoId");
  const MeDoInput input = meDoInputOf(args);
  if (!args.ok()) return CommandResult::error(args);
  return commit(call, [&](Plan& plan, StoreContext&, PlanChange& change) {
    editMeDo(plan, meDoId, input, change);
    return std::string("null");
  });
}

CommandResult updateMeDoCommand(OnOpenPlan& call, Args& args) {
  return mergeCommand(call, args, &Plan::meDos, "meDoId",
                      [](Plan& plan, const MeDo& d, StoreContext&, PlanChange& change) {
                        putMeDo(plan, d, change);
                      });
}

CommandResult removeMeDoCommand(OnOpenPlan& c, Args& a) {
  return byIdCommand(c, a, "meDoId", removeMeDo);
}

CommandResult toggleMeDoCommand(OnOpenPlan& call, Args& args) {
  const std::string meDoId = args.text("meDoId");
  if (!args.ok()) return CommandResult::error(args);
  return commit(call, [&](Plan& plan, StoreContext& context, PlanChange& change) {
    toggleMeDo(plan, meDoId, context, change);
    return std::string("null");
  });
}

// ---------------------------------------------------------------- notes, lists, keepsakes

CommandResult addJournalCommand(OnOpenPlan& call, Args& args) {
  Args in = args.inside(args.record("input"));
  JournalInput input;
  input.date = in.optionalDate("date");
  input.text = in.text("text");
  input.goalId = in.optionalText("goalId");
  input.link = in.optionalText("link");
  input.mood = in.optionalNumber("mood");
  // Mood, when given, must lie in 1 to 5 inclusive. 2.5 passes, and NaN fails because both
  // comparisons are false.
  if (input.mood && !(*input.mood >= 1 && *input.mood <= 5))
    in.fail("The argument mood must be a number from 1 to 5.");
  args.failWith(in);
  if (!args.ok()) return CommandResult::error(args);
  return commit(call, [&](Plan& plan, StoreContext& context, PlanChange& change) {
    return recordJson(addJournal(plan, input, context, change));
  });
}

CommandResult updateJournalCommand(OnOpenPlan& call, Args& args) {
  return mergeCommand(call, args, &Plan::journal, "entryId",
                      [](Plan& plan, const JournalEntry& j, StoreContext& context, PlanChange& change) {
                        // Unlike the other puts, a journal entry's put also gets the context.
                        putJournal(plan, j, context, change);
                      });
}

CommandResult removeJournalCommand(OnOpenPlan& c, Args& a) {
  return byIdCommand(c, a, "entryId", removeJournal);
}

CommandResult addListCommand(OnOpenPlan& call, Args& args) {
  const std::string name = args.text("name");
  if (!args.ok()) return CommandResult::error(args);
  return commit(call, [&](Plan& plan, StoreContext& context, PlanChange& change) {
    return recordJson(addList(plan, name, context, change));
  });
}

CommandResult updateListCommand(OnOpenPlan& call, Args& args) {
  return mergeCommand(call, args, &Plan::lists, "listId",
                      [](Plan& plan, const PlanList& l, StoreContext&, PlanChange& change) {
                        putList(plan, l, change);
                      });
}

CommandResult removeListCommand(OnOpenPlan& c, Args& a) {
  return byIdCommand(c, a, "listId", removeList);
}

// {listId, text} -> the new line, or null when the list is not there or the text is blank.
CommandResult addListLineCommand(OnOpenPlan& call, Args& args) {
  const std::string listId = args.text("listId");
  const std::string text = args.text("text");
  if (!args.ok()) return CommandResult::error(args);
  return commit(call, [&](Plan& plan, StoreContext& context, PlanChange& change) {
    const std::optional<ListLine> line = addListLine(plan, listId, text, context, change);
    // This answer is written by hand as id, text and done, not through writeRecord.
    if (!line) return std::string("null");
    JsonWriter out;
    out.startObject();
    member(out, "id", line->id);
    member(out, "text", line->text);
    flagMember(out, "done", line->done);
    out.endObject();
    return out.take();
  });
}

CommandResult finishListNameCommand(OnOpenPlan& c, Args& a) {
  return byIdCommand(c, a, "listId", finishListName);
}

CommandResult addMotivationCommand(OnOpenPlan& call, Args& args) {
  Args in = args.inside(args.record("input"));
  KeepsakeInput input;
  // The kind must be quote, link or note, and the text is required.
  input.kind = in.word("kind", keepsakeKindFrom, "quote, link or note");
  input.text = in.text("text");
  input.link = in.optionalText("link");
  args.failWith(in);
  if (!args.ok()) return CommandResult::error(args);
  return commit(call, [&](Plan& plan, StoreContext& context, PlanChange& change) {
    return recordJson(addMotivation(plan, input, context, change));
  });
}

CommandResult removeMotivationCommand(OnOpenPlan& c, Args& a) {
  return byIdCommand(c, a, "keepsakeId", removeMotivation);
}

// ---------------------------------------------------------------- proposals

CommandResult raiseProposalsCommand(OnOpenPlan& call, Args& args) {
  const Value* list = args.list("proposals");
  if (!args.ok()) return CommandResult::error(args);
  // The proposals are read with the same reading the plan's own "proposals" field gets, so they
  // meet the same checks.
  FieldRead read = readPlanField("proposals", *list);
  if (!read.plan) return CommandResult::error(read.problem);
  return run(
      call,
      [&](Plan& plan, StoreContext& context, PlanChange& change) {
        // `read` is captured by reference, and its proposals are moved out once, inside the
        // operation.
        raiseProposals(plan, std::move(read.plan->proposals), context, change);
        return std::string("null");
      },
      false);
}

CommandResult applyChangeCommand(OnOpenPlan& call, Args& args) {
  const Value* change = args.raw("change");
  // Only the change's own check guards it. Its problem becomes the error, and nothing is
  // committed.
  if (auto wrong = changeProblem(change)) return CommandResult::error("The change " + *wrong + ".");
  return commit(call, [&](Plan& plan, StoreContext& context, PlanChange& planChange) {
    // The commit stamps even when applyChange answers false.
    return std::string(applyChange(plan, *change, context, planChange) ? "true" : "false");
  });
}

CommandResult decideProposalCommand(OnOpenPlan& call, Args& args) {
  const std::string proposalId = args.text("proposalId");
  const std::optional<std::string> optionId = args.optionalText("optionId");
  if (!args.ok()) return CommandResult::error(args);
  // An unknown or decided proposal changes nothing at all, not even the stamp.
  const Proposal* found = findById(call.open.plan.proposals, proposalId);
  // Whether the proposal waits is read from the plan before the operation runs, and that alone
  // decides whether it stamps.
  const bool waiting = found && found->state == ProposalState::waiting;
  return run(
      call,
      [&](Plan& plan, StoreContext& context, PlanChange& change) {
        JsonWriter out;
        // The answer is the name of decideProposal's outcome, written as a JSON string.
        out.string(nameOf(decideProposal(plan, proposalId, optionId, context, change)));
        return out.take();
      },
      waiting);
}

CommandResult settleProposalCommand(OnOpenPlan& call, Args& args) {
  const std::string proposalId = args.text("proposalId");
  const double added = args.number("added");
  const double of = args.number("of");
  if (!args.ok()) return CommandResult::error(args);
  // Nothing at all happens for counts that make no sense.
  return run(
      call,
      [&](Plan& plan, StoreContext& context, PlanChange& change) {
        // settleProposal runs in either case. The flag below only decides the stamp.
        settleProposal(plan, proposalId, added, of, context, change);
        return std::string("null");
      },
      added >= 1 && of >= added);
}

CommandResult approveAllProposalsCommand(OnOpenPlan& call, Args&) {
  return commit(call, [&](Plan& plan, StoreContext& context, PlanChange& change) {
    const ApprovedAll done = approveAllProposals(plan, context, change);
    JsonWriter out;
    out.startObject();
    // The counts, whether a check-in follows, and the toast text built from the two counts.
    numberMember(out, "approved", done.approved);
    numberMember(out, "stale", done.stale);
    flagMember(out, "checkIn", done.checkIn);
    member(out, "toast", approveAllToast(done.approved, done.stale));
    out.endObject();
    return out.take();
  });
}

// ---------------------------------------------------------------- points and reviews

CommandResult completeReviewCommand(OnOpenPlan& call, Args& args) {
  const std::optional<DateKey> week = args.optionalDate("weekKey");
  // Same rule as finishReview: weekKey is required and must be a date.
  if (args.ok() && !week) args.fail("The argument weekKey must be a date written as YYYY-MM-DD.");
  if (!args.ok()) return CommandResult::error(args);
  return commit(call, [&](Plan& plan, StoreContext& context, PlanChange& change) {
    completeReview(plan, *week, context, change);
    return std::string("null");
  });
}

CommandResult addPointsCommand(OnOpenPlan& call, Args& args) {
  const std::string reason = args.text("reason");
  const double amount = args.number("amount");
  if (!args.ok()) return CommandResult::error(args);
  return commit(call, [&](Plan& plan, StoreContext& context, PlanChange& change) {
    // The answer is the points record that addPoints returns, whatever the sign of the amount.
    return recordJson(addPoints(plan, reason, amount, context, change));
  });
}

// ---------------------------------------------------------------- whole plans

CommandResult replaceWith(CoreState& state, Plan next) {
  PlanChange change;
  // The change must be marked against the old plan before it is replaced, because the old OpenPlan
  // is destroyed on the next line.
  markWholePlan(state.open->plan, next, change);
  // The new plan gets an OpenPlan of its own, replacing the old plan and its index together.
  state.open = std::make_unique<OpenPlan>(std::move(next));
  return storeAnswer(state.open->plan, change, "null");
}

CommandResult replaceAllCommand(OnOpenPlan& call, Args& args) {
  std::optional<PlanArg> read = args.plan("plan");
  // A plan that does not read fails with the reason held in `args`.
  if (!read) return CommandResult::error(args);
  Plan next = std::move(read->plan);
  // A sample plan is taken as it is; any other is stamped.
  if (!next.isSample) {
    PlanChange ignored;
    // The stamp's change is thrown away, because replaceWith marks the whole plan anyway.
    stamp(next, call.now, ignored);
  }
  return replaceWith(call.state, std::move(next));
}

CommandResult startFreshCommand(OnOpenPlan& call, Args&) {
  // Replaces the open plan with an empty one made at the call's time, answered like replaceAll.
  return replaceWith(call.state, emptyPlan(call.now));
}

}  // namespace

std::span<const Command> storeCommands() {
  // Maps each command name to its handler. The ones wrapped in onOpenPlan take an OnOpenPlan;
  // seedIds and setClock take the CoreState directly and so do not go through that wrapper.
  static constexpr Command kCommands[] = {
      {"seedIds", seedIdsCommand},
      {"setClock", setClockCommand},
      {"plan", onOpenPlan<planCommand>},
      {"setProfile", onOpenPlan<setProfileCommand>},
      {"setSettings", onOpenPlan<setSettingsCommand>},
      {"setReflection", onOpenPlan<setReflectionCommand>},
      {"setGoalLine", onOpenPlan<setGoalLineCommand>},
      {"setAssessment", onOpenPlan<setAssessmentCommand>},
      {"setStyle", onOpenPlan<setStyleCommand>},
      {"setPersonality", onOpenPlan<setPersonalityCommand>},
      {"markScorecardSetUp", onOpenPlan<markScorecardSetUpCommand>},
      {"completeOnboarding", onOpenPlan<completeOnboardingCommand>},
      {"setScorecard", onOpenPlan<setScorecardCommand>},
      {"addGoalFromDraft", onOpenPlan<addGoalFromDraftCommand>},
      {"updateGoal", onOpenPlan<updateGoalCommand>},
      {"setGoalState", onOpenPlan<setGoalStateCommand>},
      {"reorderGoals", onOpenPlan<reorderGoalsCommand>},
      {"setGoalHelps", onOpenPlan<setGoalHelpsCommand>},
      {"setGoalSupports", onOpenPlan<setGoalSupportsCommand>},
      {"removeGoal", onOpenPlan<removeGoalCommand>},
      {"addMeasure", onOpenPlan<addMeasureCommand>},
      {"updateMeasure", onOpenPlan<updateMeasureCommand>},
      {"removeMeasure", onOpenPlan<removeMeasureCommand>},
      {"checkIn", onOpenPlan<checkInCommand>},
      {"removeCheckIn", onOpenPlan<removeCheckInCommand>},
      {"addAction", onOpenPlan<addActionCommand>},
      {"updateAction", onOpenPlan<updateActionCommand>},
      {"removeAction", onOpenPlan<removeActionCommand>},
      {"toggleActionDone", onOpenPlan<toggleActionDoneCommand>},
      {"addMeDo", onOpenPlan<addMeDoCommand>},
      {"updateMeDo", onOpenPlan<updateMeDoCommand>},
      {"removeMeDo", onOpenPlan<removeMeDoCommand>},
      {"toggleMeDo", onOpenPlan<toggleMeDoCommand>},
      {"editMeDo", onOpenPlan<editMeDoCommand>},
      {"addJournal", onOpenPlan<addJournalCommand>},
      {"updateJournal", onOpenPlan<updateJournalCommand>},
      {"removeJournal", onOpenPlan<removeJournalCommand>},
      {"addList", onOpenPlan<addListCommand>},
      {"updateList", onOpenPlan<updateListCommand>},
      {"removeList", onOpenPlan<removeListCommand>},
      {"addListLine", onOpenPlan<addListLineCommand>},
      {"finishListName", onOpenPlan<finishListNameCommand>},
      {"addMotivation", onOpenPlan<addMotivationCommand>},
      {"removeMotivation", onOpenPlan<removeMotivationCommand>},
      {"raiseProposals", onOpenPlan<raiseProposalsCommand>},
      {"applyChange", onOpenPlan<applyChangeCommand>},
      {"decideProposal", onOpenPlan<decideProposalCommand>},
      {"settleProposal", onOpenPlan<settleProposalCommand>},
      {"approveAllProposals", onOpenPlan<approveAllProposalsCommand>},
      {"completeReview", onOpenPlan<completeReviewCommand>},
      {"addPoints", onOpenPlan<addPointsCommand>},
      {"replaceAll", onOpenPlan<replaceAllCommand>},
      {"startFresh", onOpenPlan<startFreshCommand>},
  };
  return kCommands;
}

}  // namespace lumaro
