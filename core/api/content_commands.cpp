/*
 * Answers the page's questions about built-in content: the goal library, topic tags, example
 * people, question sets and the example plan, each written as JSON. Commands that filter take an
 * optional scorecardId, and when it is absent every entry is listed. Lookups by id answer the JSON
 * null rather than an error when nothing matches. openExamplePlan is the only command here that
 * changes the store, replacing any open plan with a freshly built example.
 */
#include <memory>
#include <optional>
#include <string>

#include "api/command_groups.h"
#include "content/example_people.h"
#include "content/example_plan.h"
#include "content/goal_library.h"
#include "content/goal_library_json.h"
#include "content/question_sets.h"
#include "content/question_sets_json.h"
#include "content/topics.h"
#include "plan/json_writer.h"
#include "plan/names.h"
#include "plan/plan_json.h"

namespace lumaro {
namespace {

// Accepts any range whose items JsonWriter::string takes, so the same helper writes ideas, goal
// ids and tags; an empty range writes [].
void writeTexts(JsonWriter& out, const auto& texts) {
  out.startArray();
  for (const auto& text : texts) out.string(text);
  out.endArray();
}

// Each command checks args.ok() right after reading, so a malformed scorecardId answers with the
// argument problem instead of an unfiltered list.
CommandResult goalLibraryCommand(CoreState&, Args& args, Time) {
  const std::optional<ScorecardId> scorecard = args.optionalScorecard("scorecardId");
  if (!args.ok()) return CommandResult::error(args);
  JsonWriter out;
  out.startArray();
  for (const LibraryGoal& goal : goalLibrary())
    if (!scorecard || goal.scorecardId == *scorecard) writeLibraryGoal(out, goal);
  out.endArray();
  return CommandResult::value(out.take());
}

CommandResult libraryGoalCommand(CoreState&, Args& args, Time) {
  const std::string id = args.text("id");
  if (!args.ok()) return CommandResult::error(args);
  const LibraryGoal* goal = findLibraryGoal(id);
  // An unknown id is not an error: the page receives null and decides what to show.
  if (!goal) return CommandResult::value("null");
  JsonWriter out;
  writeLibraryGoal(out, *goal);
  return CommandResult::value(out.take());
}

CommandResult libraryDraftCommand(CoreState&, Args& args, Time) {
  const std::string id = args.text("id");
  if (!args.ok()) return CommandResult::error(args);
  // This is the same lookup as libraryGoal, but the goal is written in its draft form by
  // writeLibraryDraft.
  const LibraryGoal* goal = findLibraryGoal(id);
  if (!goal) return CommandResult::value("null");
  JsonWriter out;
  writeLibraryDraft(out, *goal);
  return CommandResult::value(out.take());
}

CommandResult topicTagsCommand(CoreState&, Args& args, Time) {
  const std::optional<ScorecardId> scorecard = args.optionalScorecard("scorecardId");
  if (!args.ok()) return CommandResult::error(args);
  JsonWriter out;
  out.startArray();
  for (const TopicTag& tag : topicTags()) {
    // With a scorecard given, tags of other scorecards are skipped, and an unmatched scorecard
    // yields [].
    if (scorecard && tag.scorecardId != *scorecard) continue;
    out.startObject();
    out.key("tag");
    out.string(tag.tag);
    out.key("scorecardId");
    // The scorecard is written as the text nameOf gives for it, not as the enum's number.
    out.string(nameOf(tag.scorecardId));
    out.key("name");
    out.string(tag.name);
    out.key("ideas");
    writeTexts(out, tag.ideas);
    out.endObject();
  }
  out.endArray();
  return CommandResult::value(out.take());
}

CommandResult tagNameCommand(CoreState&, Args& args, Time) {
  const std::string tag = args.text("tag");
  if (!args.ok()) return CommandResult::error(args);
  JsonWriter out;
  // The answer is a lone JSON string, not an object.
  out.string(tagDisplayName(tag));
  return CommandResult::value(out.take());
}

CommandResult tagIdeasCommand(CoreState&, Args& args, Time) {
  const std::string tag = args.text("tag");
  if (!args.ok()) return CommandResult::error(args);
  JsonWriter out;
  writeTexts(out, tagIdeas(tag));
  return CommandResult::value(out.take());
}

void writePersona(JsonWriter& out, const Persona& persona) {
  out.startObject();
  out.key("id");
  out.string(persona.id);
  out.key("scorecardId");
  out.string(nameOf(persona.scorecardId));
  out.key("name");
  out.string(persona.name);
  out.key("blurb");
  out.string(persona.blurb);
  out.key("goalIds");
  writeTexts(out, persona.goalIds);
  out.key("tags");
  writeTexts(out, persona.tags);
  out.endObject();
}

CommandResult examplePeopleCommand(CoreState&, Args& args, Time) {
  const std::optional<ScorecardId> scorecard = args.optionalScorecard("scorecardId");
  if (!args.ok()) return CommandResult::error(args);
  JsonWriter out;
  out.startArray();
  for (const Persona& persona : examplePeople())
    if (!scorecard || persona.scorecardId == *scorecard) writePersona(out, persona);
  out.endArray();
  return CommandResult::value(out.take());
}

CommandResult examplePersonCommand(CoreState&, Args& args, Time) {
  const std::string id = args.text("id");
  if (!args.ok()) return CommandResult::error(args);
  const Persona* persona = findPersona(id);
  if (!persona) return CommandResult::value("null");
  JsonWriter out;
  writePersona(out, *persona);
  return CommandResult::value(out.take());
}

CommandResult examplePlanCommand(CoreState& state, Args& args, Time nowMs) {
  // Today comes from the arguments, else from the core's day. The plan's times use the clock set
  // by setClock when there is one, else nowMs.
  const DateKey today = args.today(state, nowMs);
  if (!args.ok()) return CommandResult::error(args);
  JsonWriter out;
  writePlan(buildSamplePlan(today, state.fixedNow.value_or(nowMs)), out);
  return CommandResult::value(out.take());
}

// Makes the example plan the open plan, so start-up need not send it back
// across the boundary to score it.
CommandResult openExamplePlanCommand(CoreState& state, Args& args, Time nowMs) {
  const DateKey today = args.today(state, nowMs);
  if (!args.ok()) return CommandResult::error(args);
  // Replacing the pointer drops any plan that was open, together with its index. The new OpenPlan
  // builds its own index in its constructor.
  state.open =
      std::make_unique<OpenPlan>(buildSamplePlan(today, state.fixedNow.value_or(nowMs)));
  // The JSON null here means done, with nothing to return.
  return CommandResult::value("null");
}

CommandResult questionSetsCommand(CoreState&, Args& args, Time) {
  // No arguments are read, but the check keeps the answer on the same path as the others if Args
  // reports a problem.
  if (!args.ok()) return CommandResult::error(args);
  JsonWriter out;
  writeQuestionSets(out);
  return CommandResult::value(out.take());
}

CommandResult mentionsWorryCommand(CoreState&, Args& args, Time) {
  const std::string text = args.text("text");
  if (!args.ok()) return CommandResult::error(args);
  // Written as the bare JSON literal true or false.
  return CommandResult::value(mentionsWorry(text) ? "true" : "false");
}

}  // namespace

std::span<const Command> contentCommands() {
  static constexpr Command kCommands[] = {
      {"goalLibrary", goalLibraryCommand},
      {"libraryGoal", libraryGoalCommand},
      {"libraryDraft", libraryDraftCommand},
      {"topicTags", topicTagsCommand},
      {"tagName", tagNameCommand},
      {"tagIdeas", tagIdeasCommand},
      {"examplePeople", examplePeopleCommand},
      {"examplePerson", examplePersonCommand},
      {"examplePlan", examplePlanCommand},
      {"openExamplePlan", openExamplePlanCommand},
      {"questionSets", questionSetsCommand},
      {"mentionsWorry", mentionsWorryCommand},
  };
  return kCommands;
}

}  // namespace lumaro
