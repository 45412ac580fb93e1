// The table of commands the page may send to the core, grouped by domain.
#pragma once

#include <rapidjson/document.h>

#include <optional>
#include <string>
#include <string_view>

#include "api/core_state.h"

namespace lumaro {

// A command's outcome: the value as JSON text, or an error sentence.
struct CommandResult {
  bool ok = false;
  std::string text;

  static CommandResult value(std::string json) { return {true, std::move(json)}; }
  static CommandResult error(std::string sentence) { return {false, std::move(sentence)}; }
};

using CommandFn = CommandResult (*)(CoreState&, const rapidjson::Value& args, Time nowMs);

struct Command {
  std::string_view name;
  CommandFn run;
};

const Command* findCommand(std::string_view name);

// A command that also takes one large text as it stands (the stored plan),
// attached beside the request rather than escaped inside it, so that it is
// neither copied into JSON by the page nor read twice here. Absent when the
// page attaches none.
using TextCommandFn = CommandResult (*)(CoreState&, const rapidjson::Value& args,
                                        std::optional<std::string_view> text, Time nowMs);

struct TextCommand {
  std::string_view name;
  TextCommandFn run;
};

const TextCommand* findTextCommand(std::string_view name);

}  // namespace lumaro
