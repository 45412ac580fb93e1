// The About me sections, each in one answer built by its view (core/views),
// and the readings of the open plan's answers that other steps share.
#include "api/command_groups.h"
#include "plan/names.h"
#include "views/about_me_json.h"

namespace lumaro {
namespace {

// The scorecards named by `name`, in the order given; all four when absent.
std::vector<ScorecardId> scorecardsArg(Args& args, const char* name) {
  std::vector<ScorecardId> ids;
  const std::optional<std::vector<std::string>> texts = args.optionalTexts(name);
  if (!texts) return ids;
  for (const std::string& text : *texts) {
    const std::optional<ScorecardId> id = scorecardIdFrom(text);
    if (!id) {
      args.fail("The argument " + std::string(name) + " must list scorecards: healthy, people, money or better.");
      return ids;
    }
    ids.push_back(*id);
  }
  return ids;
}

// {missionPage?} -> the For My Eyes Only section.
CommandResult forMyEyesOnlyCommand(OnOpenPlan& call, Args& args) {
  ForMyEyesOnlyArgs section{args.optionalWhole("missionPage", -1000000, 1000000).value_or(0)};
  if (!args.ok()) return CommandResult::error(args);
  return written([&](JsonWriter& out) { writeForMyEyesOnly(out, buildForMyEyesOnly(call.open.plan, section)); });
}

// {scorecardIds, style?} -> the Get to know me section.
CommandResult getToKnowMeCommand(OnOpenPlan& call, Args& args) {
  GetToKnowMeArgs section;
  section.scorecards = scorecardsArg(args, "scorecardIds");
  section.style = args.optionalFlag("style").value_or(false);
  if (!args.ok()) return CommandResult::error(args);
  return written([&](JsonWriter& out) { writeGetToKnowMe(out, buildGetToKnowMe(call.open.plan, section)); });
}

CommandResult deeperStatementsCommand(OnOpenPlan& call, Args&) {
  return written([&](JsonWriter& out) { writeDeeper(out, buildDeeper(call.open.plan)); });
}

CommandResult myProfileCommand(OnOpenPlan& call, Args&) {
  return written([&](JsonWriter& out) { writeProfile(out, buildProfile(call.open.plan)); });
}

CommandResult readTraitsCommand(OnOpenPlan& call, Args&) {
  return written([&](JsonWriter& out) { writeTraitReadings(out, readTraits(call.open.plan.personality)); });
}

// {scorecardIds?} -> up to three tags; over all four scorecards when none are named.
CommandResult focusTagsCommand(OnOpenPlan& call, Args& args) {
  const std::vector<ScorecardId> scorecards = scorecardsArg(args, "scorecardIds");
  if (!args.ok()) return CommandResult::error(args);
  return written([&](JsonWriter& out) { writeWords(out, focusTags(call.open.plan.assessment, scorecards)); });
}

CommandResult styleSentencesCommand(OnOpenPlan& call, Args&) {
  return written([&](JsonWriter& out) { writeWords(out, styleSentences(call.open.plan.style)); });
}

CommandResult goalLinesOfCommand(OnOpenPlan& call, Args&) {
  return written([&](JsonWriter& out) { writeGoalLines(out, goalLinesOf(call.open.plan.goalLines)); });
}

}  // namespace

std::span<const Command> aboutMeCommands() {
  static constexpr Command kCommands[] = {
      {"forMyEyesOnly", onOpenPlan<forMyEyesOnlyCommand>},
      {"getToKnowMe", onOpenPlan<getToKnowMeCommand>},
      {"deeperStatements", onOpenPlan<deeperStatementsCommand>},
      {"myProfile", onOpenPlan<myProfileCommand>},
      {"readTraits", onOpenPlan<readTraitsCommand>},
      {"focusTags", onOpenPlan<focusTagsCommand>},
      {"styleSentences", onOpenPlan<styleSentencesCommand>},
      {"goalLinesOf", onOpenPlan<goalLinesOfCommand>},
  };
  return kCommands;
}

}  // namespace lumaro
