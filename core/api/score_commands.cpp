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

// Every view of `plan`, or of the open plan when none is sent.
CommandResult scoresCommand(CoreState& state, Args& args, Time nowMs) {
  const DateKey today = args.today(state, nowMs);
  const int weeks = args.optionalWhole("weeks", 1, 520).value_or(kViewWeeks);
  const std::optional<PlanArg> sent = args.raw("plan") ? args.plan("plan") : std::nullopt;
  if (!args.ok()) return CommandResult::error(args);
  if (sent) {
    const ScoreIndex index = buildScoreIndex(sent->plan.goals, sent->plan.measures, sent->plan.checkIns);
    return written([&](JsonWriter& out) { writeScoreReport(out, sent->plan, index, today, weeks); });
  }
  if (!state.open) return CommandResult::error(std::string(kNoPlanOpen));
  return written([&](JsonWriter& out) { writeScoreReport(out, state.open->plan, state.open->index, today, weeks); });
}

CommandResult overviewCommand(OnOpenPlan& call, Args&) {
  const DateKey& ref = call.today;
  const Plan& plan = call.open.plan;
  const ScoreIndex& index = call.open.index;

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
      {"overview", onOpenPlan<overviewCommand>},
  };
  return kCommands;
}

}  // namespace lumaro
