#include "api/command_args.h"
#include "api/command_groups.h"
#include "api/score_report.h"
#include "scoring/view_json.h"
#include "content/scorecards.h"
#include "plan/json_writer.h"
#include "plan/names.h"
#include "scoring/scoring.h"
#include "wording/score_words.h"

namespace lumaro {
namespace {

// A score with the face and words it reads as.
void writeReading(JsonWriter& out, const ScoreView& view) {
  Face face = faceFor(view.score);
  out.key("view");
  writeScoreView(out, view);
  out.key("face");
  out.string(faceName(face));
  out.key("word");
  out.string(face == Face::none ? std::string_view("No score yet") : faceWord(face));
  out.key("meaning");
  out.string(faceMeaning(face));
  out.key("scoreText");
  out.string(scoreText(view.score));
}

CommandResult scoresCommand(CoreState& state, const rapidjson::Value& args, Time nowMs) {
  Read<DateKey> today = todayArg(args, state, nowMs);
  if (!today.value) return CommandResult::error(today.problem);
  Read<int> weeks = weeksArg(args);
  if (!weeks.value) return CommandResult::error(weeks.problem);

  JsonWriter out;
  if (hasArg(args, "plan")) {
    Read<PlanArg> read = planArg(args);
    if (!read.value) return CommandResult::error(read.problem);
    const Plan& plan = read.value->plan;
    const ScoreIndex index = buildScoreIndex(plan.goals, plan.measures, plan.checkIns);
    writeScoreReport(out, plan, index, *today.value, *weeks.value);
  } else if (state.open) {
    writeScoreReport(out, state.open->plan, state.open->index, *today.value, *weeks.value);
  } else {
    return CommandResult::error("No plan is open.");
  }
  return CommandResult::value(out.take());
}

CommandResult overviewCommand(CoreState& state, const rapidjson::Value& args, Time nowMs) {
  if (!state.open) return CommandResult::error("No plan is open.");
  Read<DateKey> today = todayArg(args, state, nowMs);
  if (!today.value) return CommandResult::error(today.problem);
  const DateKey& ref = *today.value;
  const Plan& plan = state.open->plan;
  const ScoreIndex& index = state.open->index;

  JsonWriter out;
  out.startObject();
  out.key("today");
  out.string(ref);
  out.key("plan");
  out.startObject();
  writeReading(out, planView(index, ref));
  out.endObject();
  out.key("scorecards");
  out.startArray();
  for (ScorecardId id : kScorecardIds) {
    Scorecard card = scorecardOf(plan, id);
    out.startObject();
    out.key("id");
    out.string(nameOf(id));
    out.key("name");
    out.string(card.name);
    out.key("question");
    out.string(card.question);
    out.key("hue");
    out.string(card.hue);
    writeReading(out, scorecardView(index, id, ref));
    out.endObject();
  }
  out.endArray();
  out.endObject();
  return CommandResult::value(out.take());
}

}  // namespace

std::span<const Command> scoreCommands() {
  static constexpr Command kCommands[] = {
      {"scores", scoresCommand},
      {"overview", overviewCommand},
  };
  return kCommands;
}

}  // namespace lumaro
