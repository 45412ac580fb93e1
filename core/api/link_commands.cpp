#include "api/link_commands.h"

#include <optional>
#include <string>

#include "plan/json_writer.h"
#include "plan/links.h"

namespace lumaro {
namespace {

// {link} -> the address to open, or null when the text is shown as plain text.
CommandResult clickableLinkCommand(CoreState&, Args& args, Time) {
  const std::string link = args.text("link");
  if (!args.ok()) return CommandResult::error(args);
  const std::optional<std::string> href = clickableHref(link);
  return written([&](JsonWriter& out) {
    if (href) out.string(*href);
    else out.null();
  });
}

}  // namespace

std::span<const Command> linkCommands() {
  static constexpr Command kCommands[] = {
      {"clickableLink", clickableLinkCommand},
  };
  return kCommands;
}

}  // namespace lumaro
