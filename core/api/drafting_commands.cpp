// Making goals: the sentence reader, topic tags, measure drafts as typed,
// the SMART report, first-step ideas and the library dialog's search are
// pure (no plan needed); the goal builder's card and the measure dialog read
// the open plan (its scorecards, its goals).
#include <optional>
#include <string>

#include "api/command_groups.h"
#include "content/goal_library.h"
#include "drafting/drafting_json.h"
#include "drafting/first_step_ideas.h"
#include "drafting/library_search.h"
#include "drafting/measure_form.h"
#include "drafting/sentence_reader.h"
#include "drafting/smart_report.h"
#include "drafting/topic_rules.h"
#include "plan/names.h"
#include "store/record_read.h"
#include "views/new_goal_json.h"

namespace lumaro {
namespace {

constexpr std::string_view kKinds = "howOften, howMuch, stayUnder, moveNumber, howItFeels or doneOrNot";

void writeTexts(JsonWriter& out, const std::vector<std::string>& texts) {
  out.startArray();
  for (const std::string& text : texts) out.string(text);
  out.endArray();
}

// The measure draft of the argument `draft`; a problem recorded on `args` when it is not one.
std::optional<MeasureDraft> draftArg(Args& args) {
  const rapidjson::Value* value = args.record("draft");
  if (!args.ok()) return std::nullopt;
  MeasureDraftRead read = readMeasureDraft(*value, "The argument draft");
  if (!read.draft) args.fail(read.error);
  return read.draft;
}

// {sentence, scorecardId?, today?} -> the goal draft the reader makes of it.
CommandResult readGoalSentenceCommand(CoreState& state, Args& args, Time nowMs) {
  const std::string sentence = args.text("sentence");
  const std::optional<ScorecardId> scorecard = args.optionalScorecard("scorecardId");
  const DateKey today = args.today(state, nowMs);
  if (!args.ok()) return CommandResult::error(args);
  return written([&](JsonWriter& out) { writeGoalDraft(out, readGoalSentence(sentence, scorecard, today)); });
}

// {text, scorecardId?} -> the topic tags of the text, strongest first.
CommandResult sentenceTopicTagsCommand(CoreState&, Args& args, Time) {
  const std::string text = args.text("text");
  const std::optional<ScorecardId> scorecard = args.optionalScorecard("scorecardId");
  if (!args.ok()) return CommandResult::error(args);
  return written([&](JsonWriter& out) { writeTexts(out, sentenceTopicTags(text, scorecard)); });
}

// {card, today?} -> the SMART report; the card ends today plus 7 × weeks days.
CommandResult smartReportCommand(CoreState& state, Args& args, Time nowMs) {
  const rapidjson::Value* value = args.record("card");
  const DateKey today = args.today(state, nowMs);
  if (!args.ok()) return CommandResult::error(args);
  CardRead read = readSmartCard(*value);
  if (!read.card) return CommandResult::error(read.error);
  read.card->endLabel = cardEndLabel(today, read.card->weeks);
  return written([&](JsonWriter& out) { writeSmartReport(out, smartReport(*read.card)); });
}

// {key, kind?, role?} -> a new draft with the kind's own unit, period and target.
CommandResult newMeasureDraftCommand(CoreState&, Args& args, Time) {
  std::string key = args.text("key");
  const auto kind = args.optionalWord("kind", measureKindFrom, kKinds);
  const auto role = args.optionalWord("role", measureRoleFrom, "do or get");
  if (!args.ok()) return CommandResult::error(args);
  return written([&](JsonWriter& out) {
    writeMeasureDraft(out, newMeasureDraft(std::move(key), kind.value_or(MeasureKind::howOften),
                                           role.value_or(MeasureRole::doing)));
  });
}

// {key, measure} -> the measure (stored, or a draft's specification) as typed text.
CommandResult measureDraftOfCommand(CoreState&, Args& args, Time) {
  std::string key = args.text("key");
  const rapidjson::Value* fields = args.record("measure");
  if (!args.ok()) return CommandResult::error(args);
  MeasureRead read = measureFromFields(*fields);
  if (!read.measure) return CommandResult::error(read.problem);
  return written([&](JsonWriter& out) { writeMeasureDraft(out, measureDraftOf(std::move(key), *read.measure)); });
}

// {draft, kind} -> the draft with the other kind.
CommandResult withKindCommand(CoreState&, Args& args, Time) {
  const std::optional<MeasureDraft> draft = draftArg(args);
  const MeasureKind kind = args.word("kind", measureKindFrom, kKinds);
  if (!args.ok()) return CommandResult::error(args);
  return written([&](JsonWriter& out) { writeMeasureDraft(out, withKind(*draft, kind)); });
}

// {draft} -> {label?, unit?, target?, start?}
CommandResult measureDraftProblemsCommand(CoreState&, Args& args, Time) {
  const std::optional<MeasureDraft> draft = draftArg(args);
  if (!args.ok()) return CommandResult::error(args);
  return written([&](JsonWriter& out) { writeMeasureProblems(out, measureDraftProblems(*draft)); });
}

// {draft} -> the measure to store (its target null while it is not a number).
CommandResult measureOfDraftCommand(CoreState&, Args& args, Time) {
  const std::optional<MeasureDraft> draft = draftArg(args);
  if (!args.ok()) return CommandResult::error(args);
  return written([&](JsonWriter& out) { writeMeasureSpec(out, measureOfDraft(*draft)); });
}

// {draft, endDate?} -> what the measure form shows for it.
CommandResult measureFormCommand(CoreState&, Args& args, Time) {
  const std::optional<MeasureDraft> draft = draftArg(args);
  const std::optional<DateKey> endDate = args.optionalDate("endDate");
  if (!args.ok()) return CommandResult::error(args);
  return written([&](JsonWriter& out) { writeMeasureForm(out, measureForm(*draft, endDate)); });
}

// {libraryId?, name, want, scorecardId} -> at most three first steps.
CommandResult firstStepIdeasCommand(CoreState&, Args& args, Time) {
  const std::optional<std::string> libraryId = args.optionalText("libraryId");
  const std::string name = args.text("name");
  const std::string want = args.text("want");
  const ScorecardId scorecard = args.scorecard("scorecardId");
  if (!args.ok()) return CommandResult::error(args);
  return written([&](JsonWriter& out) { writeTexts(out, firstStepIdeas(libraryId, name, want, scorecard)); });
}

// {query, scorecardId, area?, today?} -> the library dialog's list.
CommandResult libraryListCommand(CoreState& state, Args& args, Time nowMs) {
  const std::string query = args.text("query");
  const ScorecardId scorecard = args.scorecard("scorecardId");
  const std::optional<std::string> area = args.optionalText("area");
  const DateKey today = args.today(state, nowMs);
  if (!args.ok()) return CommandResult::error(args);
  const LibrarySearch found = searchLibrary(query, scorecard, area, today);
  return written([&](JsonWriter& out) {
    out.startObject();
    out.key("total");
    out.number(double(goalLibrary().size()));
    out.key("rows");
    out.startArray();
    for (const LibraryRow& row : found.rows) {
      out.startObject();
      member(out, "id", row.goal->id);
      member(out, "name", row.goal->name);
      member(out, "want", row.goal->want);
      member(out, "area", row.goal->area);
      member(out, "target", row.target);
      out.endObject();
    }
    out.endArray();
    out.key("elsewhere");
    out.startArray();
    for (const LibraryElsewhere& other : found.elsewhere) {
      out.startObject();
      member(out, "scorecardId", nameOf(other.scorecardId));
      out.key("count");
      out.number(other.count);
      out.endObject();
    }
    out.endArray();
    out.endObject();
  });
}

// {scorecardId?} -> a blank card for the scorecard (Healthy Me without one).
CommandResult freshGoalCardCommand(OnOpenPlan& call, Args& args) {
  const std::optional<ScorecardId> scorecard = args.optionalScorecard("scorecardId");
  if (!args.ok()) return CommandResult::error(args);
  return written([&](JsonWriter& out) {
    writeGoalCard(out, freshGoalCard(call.open.plan, scorecard.value_or(ScorecardId::healthy)));
  });
}

// {card, scorecardId?} -> the goal builder's view of the card; scorecardId is
// the one the page was opened for.
CommandResult newGoalCommand(OnOpenPlan& call, Args& args) {
  const rapidjson::Value* value = args.record("card");
  const std::optional<ScorecardId> route = args.optionalScorecard("scorecardId");
  if (!args.ok()) return CommandResult::error(args);
  GoalCardRead read = readGoalCard(*value);
  if (!read.card) return CommandResult::error(read.error);
  const NewGoalArgs newGoal{std::move(*read.card), route};
  return written([&](JsonWriter& out) {
    writeNewGoal(out, buildNewGoal(call.open.plan, call.open.index, call.today, newGoal));
  });
}

// {goalId, measureId?} -> the measure dialog: adding one, or changing that one.
CommandResult measureDialogCommand(OnOpenPlan& call, Args& args) {
  MeasureDialogArgs dialog{args.text("goalId"), args.optionalText("measureId")};
  if (!args.ok()) return CommandResult::error(args);
  MeasureDialogBuild built = buildMeasureDialog(call.open.plan, call.open.index, call.today, dialog);
  if (!built.view) return CommandResult::error(built.error);
  return written([&](JsonWriter& out) { writeMeasureDialog(out, *built.view); });
}

}  // namespace

std::span<const Command> draftingCommands() {
  static constexpr Command kCommands[] = {
      {"readGoalSentence", readGoalSentenceCommand},
      {"sentenceTopicTags", sentenceTopicTagsCommand},
      {"smartReport", smartReportCommand},
      {"newMeasureDraft", newMeasureDraftCommand},
      {"measureDraftOf", measureDraftOfCommand},
      {"withKind", withKindCommand},
      {"measureDraftProblems", measureDraftProblemsCommand},
      {"measureOfDraft", measureOfDraftCommand},
      {"measureForm", measureFormCommand},
      {"firstStepIdeas", firstStepIdeasCommand},
      {"libraryList", libraryListCommand},
      {"freshGoalCard", onOpenPlan<freshGoalCardCommand>},
      {"newGoal", onOpenPlan<newGoalCommand>},
      {"measureDialog", onOpenPlan<measureDialogCommand>},
  };
  return kCommands;
}

}  // namespace lumaro
