/*
 * Turns the page's JSON text into a SaveRequest, or into a sentence saying why it cannot.
 * read_bridge_request parses strictly and checks the command name against kSaveCommand. It then
 * calls text_argument for filename and then contents, so the first argument that is missing or not
 * text decides the error. Every failure comes back as a Result carrying a sentence, not as an
 * exception.
 */
#include "bridge/bridge_request.h"

#include <rapidjson/document.h>
#include <rapidjson/error/en.h>

namespace lumaro::shell {
namespace {

constexpr std::string_view kSaveCommand = "save_to_downloads";

// A null value counts as missing, so {"filename": null} gets the "is missing" sentence rather than
// "must be text".
Result<std::string> text_argument(const rapidjson::Value& args, const char* name) {
  auto member = args.FindMember(name);
  if (member == args.MemberEnd() || member->value.IsNull()) {
    return failure<std::string>(std::string("The argument ") + name + " is missing.");
  }
  if (!member->value.IsString()) {
    return failure<std::string>(std::string("The argument ") + name + " must be text.");
  }
  // The length is passed explicitly, so text holding an escaped NUL character is kept whole
  // instead of ending at it.
  return success(std::string(member->value.GetString(), member->value.GetStringLength()));
}

}  // namespace

Result<SaveRequest> read_bridge_request(std::string_view payload) {
  rapidjson::Document message;
  // Validating the encoding makes malformed UTF-8 a parse error, so such a payload is refused on
  // the next line.
  message.Parse<rapidjson::kParseValidateEncodingFlag>(payload.data(), payload.size());
  if (message.HasParseError() || !message.IsObject()) {
    return failure<SaveRequest>("The message from the page could not be read.");
  }

  auto command = message.FindMember("command");
  if (command == message.MemberEnd() || !command->value.IsString()) {
    return failure<SaveRequest>("The message from the page names no command.");
  }
  std::string_view name(command->value.GetString(), command->value.GetStringLength());
  if (name != kSaveCommand) {
    return failure<SaveRequest>("There is no command named \"" + std::string(name) + "\".");
  }

  auto args = message.FindMember("args");
  if (args == message.MemberEnd() || !args->value.IsObject()) {
    return failure<SaveRequest>(
        "The command save_to_downloads needs the arguments filename and contents.");
  }
  Result<std::string> filename = text_argument(args->value, "filename");
  if (!filename.ok()) return failure<SaveRequest>(filename.error);
  Result<std::string> contents = text_argument(args->value, "contents");
  if (!contents.ok()) return failure<SaveRequest>(contents.error);
  return success(SaveRequest{std::move(*filename.value), std::move(*contents.value)});
}

}  // namespace lumaro::shell
