#include <memory>
#include <optional>
#include <string_view>

#include "api/command_args.h"
#include "api/command_groups.h"
#include "content/example_people.h"
#include "content/example_plan.h"
#include "content/goal_library.h"
#include "content/goal_library_json.h"
#include "content/topics.h"
#include "plan/json_object.h"
#include "plan/json_writer.h"
#include "plan/names.h"
#include "plan/plan_json.h"

namespace lumaro {
namespace {

// A text argument the command cannot do without.
Read<std::string_view> textArg(const rapidjson::Value& args, const char* name,
                               const char* sentence) {
  const rapidjson::Value* found = field(args, name);
  if (!found || !found->IsString()) return Read<std::string_view>::fail(sentence);
  return Read<std::string_view>(textOf(*found));
}

// The optional argument `scorecardId`: nothing when absent or null.
Read<std::optional<ScorecardId>> scorecardArg(const rapidjson::Value& args) {
  const rapidjson::Value* found = field(args, "scorecardId");
  if (!found || found->IsNull()) return Read<std::optional<ScorecardId>>(std::nullopt);
  std::optional<ScorecardId> id;
  if (found->IsString()) id = scorecardIdFrom(textOf(*found));
  if (!id)
    return Read<std::optional<ScorecardId>>::fail(
        "The scorecard is not one of healthy, people, money or better.");
  return Read<std::optional<ScorecardId>>(id);
}

void writeTexts(JsonWriter& out, const auto& texts) {
  out.startArray();
  for (const auto& text : texts) out.string(text);
  out.endArray();
}

CommandResult goalLibraryCommand(CoreState&, const rapidjson::Value& args, Time) {
  Read<std::optional<ScorecardId>> scorecard = scorecardArg(args);
  if (!scorecard.value) return CommandResult::error(scorecard.problem);
  JsonWriter out;
  out.startArray();
  for (const LibraryGoal& goal : goalLibrary())
    if (!*scorecard.value || goal.scorecardId == **scorecard.value) writeLibraryGoal(out, goal);
  out.endArray();
  return CommandResult::value(out.take());
}

CommandResult libraryGoalCommand(CoreState&, const rapidjson::Value& args, Time) {
  Read<std::string_view> id = textArg(args, "id", "The library goal's id is missing.");
  if (!id.value) return CommandResult::error(id.problem);
  const LibraryGoal* goal = findLibraryGoal(*id.value);
  if (!goal) return CommandResult::value("null");
  JsonWriter out;
  writeLibraryGoal(out, *goal);
  return CommandResult::value(out.take());
}

CommandResult libraryDraftCommand(CoreState&, const rapidjson::Value& args, Time) {
  Read<std::string_view> id = textArg(args, "id", "The library goal's id is missing.");
  if (!id.value) return CommandResult::error(id.problem);
  const LibraryGoal* goal = findLibraryGoal(*id.value);
  if (!goal) return CommandResult::value("null");
  JsonWriter out;
  writeLibraryDraft(out, *goal);
  return CommandResult::value(out.take());
}

CommandResult topicTagsCommand(CoreState&, const rapidjson::Value& args, Time) {
  Read<std::optional<ScorecardId>> scorecard = scorecardArg(args);
  if (!scorecard.value) return CommandResult::error(scorecard.problem);
  JsonWriter out;
  out.startArray();
  for (const TopicTag& tag : topicTags()) {
    if (*scorecard.value && tag.scorecardId != **scorecard.value) continue;
    out.startObject();
    out.key("tag");
    out.string(tag.tag);
    out.key("scorecardId");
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

CommandResult tagNameCommand(CoreState&, const rapidjson::Value& args, Time) {
  Read<std::string_view> tag = textArg(args, "tag", "The tag is missing.");
  if (!tag.value) return CommandResult::error(tag.problem);
  JsonWriter out;
  out.string(tagDisplayName(*tag.value));
  return CommandResult::value(out.take());
}

CommandResult tagIdeasCommand(CoreState&, const rapidjson::Value& args, Time) {
  Read<std::string_view> tag = textArg(args, "tag", "The tag is missing.");
  if (!tag.value) return CommandResult::error(tag.problem);
  JsonWriter out;
  writeTexts(out, tagIdeas(*tag.value));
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

CommandResult examplePeopleCommand(CoreState&, const rapidjson::Value& args, Time) {
  Read<std::optional<ScorecardId>> scorecard = scorecardArg(args);
  if (!scorecard.value) return CommandResult::error(scorecard.problem);
  JsonWriter out;
  out.startArray();
  for (const Persona& persona : examplePeople())
    if (!*scorecard.value || persona.scorecardId == **scorecard.value) writePersona(out, persona);
  out.endArray();
  return CommandResult::value(out.take());
}

CommandResult examplePersonCommand(CoreState&, const rapidjson::Value& args, Time) {
  Read<std::string_view> id = textArg(args, "id", "The person's id is missing.");
  if (!id.value) return CommandResult::error(id.problem);
  const Persona* persona = findPersona(*id.value);
  if (!persona) return CommandResult::value("null");
  JsonWriter out;
  writePersona(out, *persona);
  return CommandResult::value(out.take());
}

CommandResult examplePlanCommand(CoreState& state, const rapidjson::Value& args, Time nowMs) {
  Read<DateKey> today = todayArg(args, state, nowMs);
  if (!today.value) return CommandResult::error(today.problem);
  JsonWriter out;
  writePlan(buildSamplePlan(*today.value, state.fixedNow.value_or(nowMs)), out);
  return CommandResult::value(out.take());
}

// Makes the example plan the open plan, so start-up need not send it back
// across the boundary to score it.
CommandResult openExamplePlanCommand(CoreState& state, const rapidjson::Value& args, Time nowMs) {
  Read<DateKey> today = todayArg(args, state, nowMs);
  if (!today.value) return CommandResult::error(today.problem);
  state.open =
      std::make_unique<OpenPlan>(buildSamplePlan(*today.value, state.fixedNow.value_or(nowMs)));
  return CommandResult::value("null");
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
  };
  return kCommands;
}

}  // namespace lumaro
