// Settings and the ready-made goals page, each in one answer built by its
// view, and the scorecard editor's area edits with their refusals.
#include "api/command_groups.h"
#include "content/scorecard_edits.h"
#include "content/scorecards.h"
#include "views/community_json.h"
#include "views/settings_json.h"

namespace lumaro {
namespace {

// {compact?} -> the points and the scorecard editor's cards.
CommandResult settingsCommand(OnOpenPlan& call, Args& args) {
  const SettingsArgs settings{args.optionalFlag("compact").value_or(false)};
  if (!args.ok()) return CommandResult::error(args);
  return written([&](JsonWriter& out) {
    writeSettings(out, buildSettings(call.open.plan, call.open.index, call.today, settings));
  });
}

// {scorecardId?, query?} -> the library goals to show, grouped by scorecard.
CommandResult communityCommand(OnOpenPlan& call, Args& args) {
  CommunityArgs community{args.optionalScorecard("scorecardId"), args.optionalText("query").value_or("")};
  if (!args.ok()) return CommandResult::error(args);
  return written([&](JsonWriter& out) {
    writeCommunity(out, buildCommunity(call.open.plan, call.open.index, call.today, community));
  });
}

// {scorecardId, add? | remove?} -> {"areas": [...]} to save with setScorecard,
// {"refusal": "A sentence."} to say instead, or null when nothing changes.
// It never changes the plan itself.
CommandResult scorecardAreasCommand(OnOpenPlan& call, Args& args) {
  const ScorecardId id = args.scorecard("scorecardId");
  const std::optional<std::string> add = args.optionalText("add");
  const std::optional<std::string> remove = args.optionalText("remove");
  if (args.ok() && add.has_value() == remove.has_value()) args.fail("Give either add or remove, not both.");
  if (!args.ok()) return CommandResult::error(args);
  const Scorecard scorecard = scorecardOf(call.open.plan, id);
  const AreaEdit edit = add ? addArea(scorecard, *add) : removeArea(scorecard, *remove);
  return written([&](JsonWriter& out) {
    if (edit.outcome == AreaEdit::Outcome::nothing) {
      out.null();
      return;
    }
    out.startObject();
    if (edit.outcome == AreaEdit::Outcome::refused) member(out, "refusal", edit.refusal);
    else textsMember(out, "areas", edit.areas);
    out.endObject();
  });
}

}  // namespace

std::span<const Command> settingsCommands() {
  static constexpr Command kCommands[] = {
      {"settings", onOpenPlan<settingsCommand>},
      {"community", onOpenPlan<communityCommand>},
      {"scorecardAreas", onOpenPlan<scorecardAreasCommand>},
  };
  return kCommands;
}

}  // namespace lumaro
