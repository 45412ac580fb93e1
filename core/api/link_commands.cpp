#include "api/link_commands.h"

#include <optional>
#include <string>

#include "plan/json_object.h"
#include "plan/json_writer.h"
#include "plan/links.h"

namespace lumaro {
namespace {

// {link} -> the address to open, or null when the text is shown as plain text.
CommandResult clickableLinkCommand(CoreState&, const rapidjson::Value& args, Time) {
  const rapidjson::Value* link = field(args, "link");
  if (!link || !link->IsString()) return CommandResult::error("The link is not text.");
  std::optional<std::string> href =
      clickableHref(std::string_view(link->GetString(), link->GetStringLength()));
  JsonWriter out;
  if (href) out.string(*href);
  else out.null();
  return CommandResult::value(out.take());
}

}  // namespace

std::span<const Command> linkCommands() {
  static constexpr Command kCommands[] = {
      {"clickableLink", clickableLinkCommand},
  };
  return kCommands;
}

}  // namespace lumaro
