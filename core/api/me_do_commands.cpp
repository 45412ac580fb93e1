// The Me Dos page and the Me Do form, each in one answer built by its view.
#include "api/command_groups.h"
#include "views/me_dos_json.h"

namespace lumaro {
namespace {

// {filter?, ticked?: [{meDoId, place}]} -> the Me Dos page.
CommandResult meDosCommand(OnOpenPlan& call, Args& args) {
  MeDosArgs page;
  page.filter = args.optionalScorecard("filter");
  if (args.raw("ticked") && !args.raw("ticked")->IsNull())
    for (const rapidjson::Value* item : args.items("ticked", "{meDoId, place}")) {
      Args fields = args.inside(item);
      TickedPlace tick{fields.text("meDoId"), fields.whole("place", 0, 1000000)};
      if (!fields.ok()) args.must("ticked", "a list of {meDoId, place}");
      else page.ticked.push_back(std::move(tick));
    }
  if (!args.ok()) return CommandResult::error(args);
  return written([&](JsonWriter& out) { writeMeDos(out, buildMeDos(call.open.plan, call.open.index, call.today, page)); });
}

// {meDoId?} -> the form on that Me Do, or on a new one.
CommandResult meDoFormCommand(OnOpenPlan& call, Args& args) {
  MeDoFormArgs form{args.optionalText("meDoId")};
  if (!args.ok()) return CommandResult::error(args);
  return written(
      [&](JsonWriter& out) { writeMeDoForm(out, buildMeDoForm(call.open.plan, call.open.index, call.today, form)); });
}

// {item, start?, due?} -> {item, due}: each field's problem, null when none.
CommandResult meDoFormCheckCommand(CoreState&, Args& args, Time) {
  const std::string item = args.text("item");
  const std::string start = args.optionalText("start").value_or("");
  const std::string due = args.optionalText("due").value_or("");
  if (!args.ok()) return CommandResult::error(args);
  return written([&](JsonWriter& out) { writeMeDoFormCheck(out, checkMeDoForm(item, start, due)); });
}

}  // namespace

std::span<const Command> meDoCommands() {
  static constexpr Command kCommands[] = {
      {"meDos", onOpenPlan<meDosCommand>},
      {"meDoForm", onOpenPlan<meDoFormCommand>},
      {"meDoFormCheck", meDoFormCheckCommand},
  };
  return kCommands;
}

}  // namespace lumaro
