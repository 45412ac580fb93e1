// The table of commands the page may send to the core, grouped by domain.
#pragma once

#include <rapidjson/document.h>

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

}  // namespace lumaro
